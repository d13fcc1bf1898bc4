#pragma once

namespace fablewick {

/// The step of the intro in which the player shapes the hero.
enum class ChooseLookModeE { None, Gender, Race, Hair, Clothes };

/// One of the three outfits that a wardrobe offers.
struct WardrobeEntry {
    /// Diamonds; -1 is free.
    int PriceInPremium = -1;
    /// -1 is the outfit that the hero wears now.
    int ClothID = -1;

    bool IsItPremium() const { return PriceInPremium != -1; }
    bool IsItCurrentCloth() const { return ClothID == -1; }
};

} // namespace fablewick
