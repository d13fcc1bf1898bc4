/*
 * Builds the list of picture names that make up a character's portrait, from the base up. Names
 * first settles the outfit, then gathers body, face, clothes, hair and weapon, and at the end puts
 * the common prefix before each. A face falls back to the standard emotion when its picture does
 * not exist, and clothes are searched for in ClothesLayer, which may come back empty.
 */
#include "reader/model/PortraitLayers.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "reader/model/LineText.h"

namespace fablewick {
namespace {

const QStringList BooksWithHairBehindTheFace = {"Harrowin_1", "Corvelle_1", "Corvelle_2", "Corvelle_NY_1"};

}

// A named picture goes before a numbered one: with outfit 2 and a third name of Coat, base + Coat
// is tried, then base + 2. An empty result means that neither exists.
QString FindClothes(const std::function<bool(const QString& name)>& spriteExists, const QString& base,
                    int outfit, const std::vector<QString>& names) {
    if (outfit >= 0 && outfit < std::ssize(names) && spriteExists(base + names[std::size_t(outfit)]))
        return names[std::size_t(outfit)];
    const QString number = QString::number(outfit);
    return spriteExists(base + number) ? number : QString();
}

QStringList PortraitLayers::Names(const AJMetaCharacterData& character, EChEmotion emotion, int lookN,
                                  bool wardrobeMode) const {
    QString name = character.BaseNameInAtlas;
    // Such a character is a single picture, used without prefix or layers.
    if (name.contains(u"Sec_"))
        return {name};

    const bool hero = name == u"Main";
    const int outfit = Outfit(lookN, wardrobeMode);
    // Looked up before the name turns into MainFemale or MainMale, as GetClothesNames compares it
    // with Main.
    const auto clothesNames = GetClothesNames(name, Variant(ChooseLookModeE::Clothes, lookN, -1));
    const QString race = hero ? RacePrefix(lookN) : QString();
    if (hero && meta.MainHeroHasDifferentGenders)
        name =
            Variant(ChooseLookModeE::Gender, lookN, look.LookChoosedGender) != 0 ? "MainFemale" : "MainMale";
    const QString base = meta.SpritePrefix + name + u'_';

    QString face = race + "Emotions_" + NameOf(emotion);
    if (!spriteExists(base + face))
        face = race + "Emotions_Standart";
    // The hero's first outfit is the one picked in the intro.
    const bool picked = hero && outfit == 0 && meta.CustomClothesCount > 0;
    const int number = picked ? Variant(ChooseLookModeE::Clothes, lookN, look.LookChoosedClothes) : outfit;
    // These clothes take their number as it is, with no check that the picture exists.
    const bool numberedClothes = wardrobeMode || (hero && meta.WardrobeEnabled);
    QStringList layers = {race + "Base", face,
                          numberedClothes ? QString::number(number)
                                          : ClothesLayer(base, outfit, clothesNames)};
    // Index 1 is between the base and the face; otherwise the hair goes after the clothes.
    if (const QString hair = HairLayer(lookN, outfit); hero && !hair.isEmpty())
        layers.insert(BooksWithHairBehindTheFace.contains(bookId) ? 1 : layers.size(), race + hair);
    if (meta.ExceptionsWeaponLayer && (outfit == 0 || outfit == 2) && spriteExists(base + "Weapon"))
        layers << "Weapon";

    // Empty names must go before the prefix is added, after which they could not be told from real
    // ones.
    layers.removeAll(QString());
    for (QString& layer : layers)
        layer.prepend(base);
    return layers;
}

std::vector<QString> PortraitLayers::GetClothesNames(const QString& character, int lookN) const {
    std::vector<QString> names = meta.ClothesSpriteNames;
    // After this the first name exists, which the lines below write to.
    if (names.size() <= 1)
        names = {"0", "1", "2", "3", "4"};
    if (meta.CustomClothesCount <= 0 || character != u"Main")
        return names;

    const int variant = lookN == -1 ? look.LookChoosedClothes : lookN;
    if (IsVerdane(bookId)) {
        // Variant 1 gives Standart2, and Standart2_Blood as the fourth name.
        names[0] = Format("Standart{0}", variant + 1);
        if (names.size() > 3)
            names[3] = names[0] + "_Blood";
    } else if (lookN != -1 || variant != 0) {
        names[0] = QString::number(variant);
    }
    return names;
}

int PortraitLayers::Outfit(int lookN, bool wardrobeMode) const {
    // The hat would hide the hair that is being chosen.
    if (meta.FirstClothesIsWithHat && look.ChooseLookMode == ChooseLookModeE::Hair)
        return 1;
    if (lookN == -1)
        return wornOutfit;
    // In the wardrobe the look number is itself the outfit; outside it, the outfit does not depend
    // on which look is asked for.
    if (wardrobeMode)
        return lookN;
    return IsHarrowin(bookId) ? 2 : 0;
}

QString PortraitLayers::RacePrefix(int lookN) const {
    const int index = Variant(ChooseLookModeE::Race, lookN, look.LookChoosedRace);
    if (meta.RacesList.empty() || index < 0 || index >= std::ssize(races) || races[index].isEmpty())
        return {};
    return races[index] + u'_';
}

QString PortraitLayers::HairLayer(int lookN, int outfit) const {
    if (meta.CustomHairCount <= 0)
        return meta.MainHeroHasSplittedHairSprite ? "Hair" : "";
    if (outfit == 0 && meta.FirstClothesIsWithHat)
        return {};
    // Variants count from 0 and pictures from 1, so variant 0 is Hair1.
    return Format("Hair{0}", Variant(ChooseLookModeE::Hair, lookN, look.LookChoosedHair) + 1);
}

QString PortraitLayers::ClothesLayer(const QString& base, int outfit,
                                     const std::vector<QString>& names) const {
    QString layer = findClothes(base, outfit, names);
    if (!layer.isEmpty())
        return layer;

    const bool fromPrevious = meta.UndefinedClothesFuncVariant == 1;
    // When fromPrevious is set, the search starts at the outfit before the missing one and goes
    // up: with five names, outfit 4 tries 3, then 4. In other cases it starts at 0.
    int number = fromPrevious && outfit > 2 ? outfit - 1 : 0;
    do
        layer = findClothes(base, number, names);
    while (layer.isEmpty() && ++number < std::ssize(names));
    if (layer.isEmpty() && logsMissingClothes)
        Log::Error(fromPrevious ? "clothes aren't exist"
                                : Format("clothes aren't exist  {0} {1}", base, outfit));
    return layer;
}

} // namespace fablewick
