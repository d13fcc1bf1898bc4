#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "platform/base/UserText.h"

#include <algorithm>

namespace fablewick::chat::Censor {

/// Whether any of the words stands anywhere in the text, inside other words too, however it is disguised:
/// in any letter case, with invisible characters in it, with look-alike letters of another script, or
/// turned round behind a right-to-left override (UserText::SearchedForms).
inline bool HaveBadWords(const QString& text, const std::vector<StoryModel::BadWord>& words) {
    const QStringList forms = UserText::SearchedForms(text);
    return std::ranges::any_of(words, [&](const StoryModel::BadWord& bad) {
        const QString word = UserText::Fold(bad.word);
        // A word of invisible characters alone is no word; only an empty one matches everything.
        return (!word.isEmpty() || bad.word.isEmpty()) &&
               std::ranges::any_of(forms, [&](const QString& form) { return form.contains(word); });
    });
}

} // namespace fablewick::chat::Censor
