#pragma once

#include "reader/model/Appearance.h"
#include "reader/model/EChEmotion.h"
#include "story/graph/AJLinkerMeta.h"

#include <QStringList>

#include <functional>

namespace fablewick {

/// The hero's look: the variant chosen at each step of the intro.
struct HeroLook {
    ChooseLookModeE ChooseLookMode = ChooseLookModeE::None;
    int LookChoosedGender = 0;
    int LookChoosedRace = 0;
    int LookChoosedHair = 0;
    int LookChoosedClothes = 0;
};

/// What follows `base` in the name of that outfit's picture: its entry of `names`, else its number, else
/// nothing.
QString FindClothes(const std::function<bool(const QString& name)>& spriteExists, const QString& base,
                    int outfit, const std::vector<QString>& names);

/// Decides which pictures make up a portrait. `lookN` is the variant on show in the intro or the outfit
/// on show in the wardrobe, and -1 on a line of the story.
struct PortraitLayers {
    /// The pictures' names, from the back to the front.
    QStringList Names(const AJMetaCharacterData& character, EChEmotion emotion, int lookN,
                      bool wardrobeMode) const;
    /// By outfit number.
    std::vector<QString> GetClothesNames(const QString& character, int lookN) const;

    const QString& bookId;
    const AJLinkerMeta& meta;
    const HeroLook& look;
    std::vector<QString> races;
    /// The number of the outfit that the story has put the character in.
    int wornOutfit = 0;
    std::function<bool(const QString& name)> spriteExists;
    std::function<QString(const QString& base, int outfit, const std::vector<QString>& names)> findClothes;
    /// Whether a portrait without clothes is an error of the log; the packer names it otherwise.
    bool logsMissingClothes = true;

private:
    /// The variant on show during that step, and the chosen one at any other time.
    int Variant(ChooseLookModeE step, int lookN, int chosen) const {
        return look.ChooseLookMode == step ? lookN : chosen;
    }
    int Outfit(int lookN, bool wardrobeMode) const;
    QString RacePrefix(int lookN) const;
    QString HairLayer(int lookN, int outfit) const;
    QString ClothesLayer(const QString& base, int outfit, const std::vector<QString>& names) const;
};

} // namespace fablewick
