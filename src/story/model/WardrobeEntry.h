/*
 * Keeps an outfit's price beside its id, with -1 reserved in each field.
 */
#pragma once

namespace fablewick {

/// One outfit of the wardrobe.
struct WardrobeEntry {
    static constexpr int Free = -1;
    static constexpr int CurrentCloth = -1;

    // Arguments run opposite to the fields: (5, -1) is cloth 5, free.
    WardrobeEntry(int clothId, int price) : PriceInPremium(price), ClothID(clothId) {}

    bool IsItPremium() const { return PriceInPremium != Free; }
    bool IsItCurrentCloth() const { return ClothID == CurrentCloth; }

    int PriceInPremium;
    int ClothID;
};

} // namespace fablewick
