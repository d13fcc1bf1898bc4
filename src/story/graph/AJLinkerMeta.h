#pragma once

#include "story/model/BookVersionInfo.h"

namespace fablewick {

struct AJMetaCharacterData {
    QString AID; ///< The id of the character's entity in the graph.
    QString DisplayName;
    QString ClothesVariableName; ///< Within the namespace "Clothes".
    QString AtlasFileName;       ///< One atlas, or several separated by commas.
    QString BaseNameInAtlas;     ///< "Main" marks the hero.
};
BOOST_DESCRIBE_STRUCT(AJMetaCharacterData, (),
                      (AID, DisplayName, ClothesVariableName, AtlasFileName, BaseNameInAtlas))

struct AJMetaLocationData {
    QString AID; ///< The id of the location's object in the graph.
    int ID = 0;  ///< What an instruction assigns to "Location.loc".
    QString DisplayName;
    QString SpriteName;
    QString SoundIdleName;
};
BOOST_DESCRIBE_STRUCT(AJMetaLocationData, (), (AID, ID, DisplayName, SpriteName, SoundIdleName))

/// Bin/Meta.json: a book's identity, reader settings, characters, locations and chapter entry points.
/// Colours are red, green, blue and alpha from 0 to 255.
struct AJLinkerMeta {
    QString UniqueID;
    QString SpritePrefix;
    BookVersionInfo Version;
    std::vector<QString> ClothesSpriteNames;
    int UndefinedClothesFuncVariant = 0;
    bool ExceptionsWeaponLayer = false;
    bool StandartizedUI = false;
    QString KarmaCurrency;
    bool FirstClothesIsWithHat = false;
    int UITextBlockFontSize = 0;
    int UIChoiceBlockFontSize = 0;
    int KarmaGoodBorder = 0;
    int KarmaBadBorder = 0;
    int KarmaTopLimit = 0;
    std::vector<int> UITextPlateLimits;
    bool UIPaintFirstLetterInRedException = false;
    int UITextPlateOffset = 0;
    bool UIOverridedTextColor = false;
    std::vector<int> UITextColor;
    std::vector<int> UIBlockedTextColor;
    std::vector<int> UIOutlineColor;
    std::vector<int> UIChNameTextColor;
    std::vector<int> UIResTextColor;
    bool MainHeroHasDifferentGenders = false;
    bool MainHeroHasSplittedHairSprite = false;
    bool ChooseGenderEnabled = false;
    bool WardrobeEnabled = false;
    int IntroLocation = 0; ///< A position in Locations, counted from 1.
    int CustomClothesCount = 0;
    int CustomHairCount = 0;
    std::vector<QString> RacesList;
    std::vector<QString> CurrenciesInOrderOfUI;
    std::vector<QString> ChaptersEntryPoints;
    std::vector<AJMetaCharacterData> Characters;
    std::vector<AJMetaLocationData> Locations;
};
BOOST_DESCRIBE_STRUCT(AJLinkerMeta, (),
                      (UniqueID, SpritePrefix, Version, ClothesSpriteNames, UndefinedClothesFuncVariant,
                       ExceptionsWeaponLayer, StandartizedUI, KarmaCurrency, FirstClothesIsWithHat,
                       UITextBlockFontSize, UIChoiceBlockFontSize, KarmaGoodBorder, KarmaBadBorder,
                       KarmaTopLimit, UITextPlateLimits, UIPaintFirstLetterInRedException, UITextPlateOffset,
                       UIOverridedTextColor, UITextColor, UIBlockedTextColor, UIOutlineColor,
                       UIChNameTextColor, UIResTextColor, MainHeroHasDifferentGenders,
                       MainHeroHasSplittedHairSprite, ChooseGenderEnabled, WardrobeEnabled, IntroLocation,
                       CustomClothesCount, CustomHairCount, RacesList, CurrenciesInOrderOfUI,
                       ChaptersEntryPoints, Characters, Locations))

} // namespace fablewick
