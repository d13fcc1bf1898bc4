/*
 * Checks which sprites make up a character's portrait and in what order they are stacked. Each
 * test sets the book, its settings, the look and the outfit worn, then compares the layer names as
 * one line of text. A short list of names stands in for the atlas, so a test decides which sprites
 * exist and which must be replaced.
 */
#include "reader/model/PortraitLayers.h"

#include "tests/support/Testing.h"

namespace fablewick {
namespace {

class PortraitLayersTest : public testing::Test {
protected:
    /// The layers without the character's own prefix, from the back to the front.
    QString Layers(const QString& name, int lookN = -1, bool wardrobe = false) const {
        // Built anew from the fixture's fields on each call, so a test can change a field and ask
        // again.
        const PortraitLayers rules{
            bookId,
            meta,
            look,
            {"", "Elf", "Orc"},
            worn,
            [this](const QString& sprite) { return sprites.contains(sprite); },
            [this](const QString& base, int outfit, const std::vector<QString>& names) {
                // An outfit beyond the end of the names, or one whose sprite is not listed, gives
                // an empty name.
                return outfit < std::ssize(names) && sprites.contains(base + names[outfit]) ? names[outfit]
                                                                                            : QString();
            }};
        AJMetaCharacterData character;
        character.BaseNameInAtlas = name;
        // Only the exact prefix goes: "Main_Base" becomes "Base", while "MainFemale_Base" stays
        // whole.
        return rules.Names(character, EChEmotion::Sad, lookN, wardrobe).join(u' ').remove(name + u'_');
    }

    QString bookId = "Book_1";
    AJLinkerMeta meta;
    HeroLook look;
    int worn = 0;
    QStringList sprites = {"Main_0",      "Main_1", "Main_2", "Main_Emotions_Sad",
                           "Main_Weapon", "Ann_1",  "Ann_3"};
};

TEST_F(PortraitLayersTest, StacksBodyFaceClothesHairAndWeapon) {
    EXPECT_EQ(Layers("Sec_Guard"), "Sec_Guard");
    meta.MainHeroHasSplittedHairSprite = meta.ExceptionsWeaponLayer = true;
    EXPECT_EQ(Layers("Main"), "Base Emotions_Sad 0 Hair Weapon");
    worn = 1;
    // There is no sad face for Ann in the sprite list, so the standard one takes its place.
    EXPECT_EQ(Layers("Ann"), "Base Emotions_Standart 1");
    bookId = "Corvelle_1";
    // In this book the hair lies behind the face.
    EXPECT_EQ(Layers("Main"), "Base Hair Emotions_Sad 1");
}

TEST_F(PortraitLayersTest, AHatHidesTheHairExceptWhileItIsChosen) {
    meta.FirstClothesIsWithHat = true;
    meta.CustomHairCount = 3;
    EXPECT_EQ(Layers("Main"), "Base Emotions_Sad 0");
    look.ChooseLookMode = ChooseLookModeE::Hair;
    // While hair is being chosen, the outfit moves from 0, the one with the hat, to 1. The choice
    // counts from 0, so 2 shows Hair3.
    EXPECT_EQ(Layers("Main", 2), "Base Emotions_Sad 1 Hair3");
}

TEST_F(PortraitLayersTest, AStepVariesItsOwnChoiceAndKeepsTheOthers) {
    meta.MainHeroHasDifferentGenders = meta.WardrobeEnabled = true;
    meta.RacesList = {"Elf", "Orc"};
    look = {.ChooseLookMode = ChooseLookModeE::Race, .LookChoosedGender = 1, .LookChoosedRace = 1};
    // Choice 2 shows Orc in place of the stored race 1, and the stored gender stays. Choice 7 is
    // beyond the list and gives a name without a race.
    EXPECT_EQ(Layers("Main", 2), "MainFemale_Orc_Base MainFemale_Orc_Emotions_Standart MainFemale_0");
    EXPECT_EQ(Layers("Main", 7), "MainFemale_Base MainFemale_Emotions_Standart MainFemale_0");
    look.ChooseLookMode = ChooseLookModeE::None;
    // With no step open, the number picks the outfit, and the race is again the stored one, Elf.
    EXPECT_EQ(Layers("Main", 4, true), "MainFemale_Elf_Base MainFemale_Elf_Emotions_Standart MainFemale_4");
}

TEST_F(PortraitLayersTest, VerdaneNamesTheChosenOutfitEvenInAShortList) {
    bookId = "Verdane_1";
    meta.CustomClothesCount = 3;
    meta.ClothesSpriteNames = {"Standart", "Cloak"};
    look.LookChoosedClothes = 1;
    sprites << "Main_Standart2";
    // Choice 1 is named after the first entry with the choice counted from one, hence Standart2
    // and not Cloak.
    EXPECT_EQ(Layers("Main"), "Base Emotions_Sad Standart2");
}

TEST_F(PortraitLayersTest, TheOutfitPickedInTheIntroIsShownAndWorn) {
    meta.CustomClothesCount = 3;
    for (const bool wardrobe : {false, true}) {
        meta.WardrobeEnabled = wardrobe;
        look = {.ChooseLookMode = ChooseLookModeE::Clothes, .LookChoosedClothes = 2};
        // During the step the outfit on offer, 1, is shown; afterwards the stored choice, 2, is,
        // though worn is still 0.
        EXPECT_EQ(Layers("Main", 1), "Base Emotions_Sad 1");
        look.ChooseLookMode = ChooseLookModeE::None;
        EXPECT_EQ(Layers("Main"), "Base Emotions_Sad 2");
    }
}

TEST_F(PortraitLayersTest, AMissingOutfitGivesWayToOneThatExists) {
    // Ann has outfits 1 and 3 only. The setting below decides which of them replaces 4, and Bob,
    // who has none, gets no clothes layer.
    worn = 4;
    EXPECT_EQ(Layers("Ann"), "Base Emotions_Standart 1");
    meta.UndefinedClothesFuncVariant = 1;
    EXPECT_EQ(Layers("Ann"), "Base Emotions_Standart 3");
    EXPECT_EQ(Layers("Bob"), "Base Emotions_Standart");
}

} // namespace
} // namespace fablewick
