#pragma once

#include "platform/media/Sprite.h"

#include <vector>

namespace fablewick {

/// The languages in which a chat story can be written, each with its picture.
struct LanguageSO {
    struct Language {
        QString name;
        Sprite sprite;
    };

    std::vector<Language> languagesList;

    Sprite GetSpriteByName(const QString& name) const {
        const auto found = Find(name);
        return found != languagesList.end() ? found->sprite : Sprite();
    }

    /// 0 for an unknown language.
    int GetIndexByTag(const QString& tag) const {
        const auto found = Find(tag);
        return found != languagesList.end() ? int(found - languagesList.begin()) : 0;
    }

private:
    std::vector<Language>::const_iterator Find(const QString& name) const {
        return std::ranges::find_if(languagesList, [&](const Language& language) {
            return language.name.compare(name, Qt::CaseInsensitive) == 0;
        });
    }
};

} // namespace fablewick
