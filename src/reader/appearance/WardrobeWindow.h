/*
 * Holds the wardrobe's nodes and the current pick; the look and the skin are only read here.
 */
#pragma once

#include "reader/appearance/Portraits.h"
#include "reader/screen/BookSkin.h"

namespace fablewick {

/// Offers three outfits in the middle of a chapter, some of them for diamonds.
class WardrobeWindow {
public:
    WardrobeWindow(ReaderContext& context, const BookSkin& skin, const Portraits& portraits);

    void WardrobeShow(const std::vector<WardrobeEntry>& entries);
    void SetVisibility(bool visible) { WardrobeTF.SetActive(visible); }

private:
    // The parts of one plate that change with the outfit's price.
    struct Dressing {
        Picture& niche;
        Picture& pricePlate;
        Label& price;
        Picture& diamond;
    };

    void WardrobeChoose(int n);
    void WardrobeAccept();

    ReaderContext& context_;
    const BookSkin& skin_;
    const Portraits& portraits_;
    // Must stay declared after context_ and before WardrobePentagons, which searches this node
    // while the members are initialised.
    Node& WardrobeTF = context_.parts.Optional(context_.WindowsRoot, "Wardrobe");
    const VariantPlates WardrobePentagons{context_.parts, WardrobeTF};
    std::vector<Dressing> dressings_;
    // An index into the plates, reset by each WardrobeShow.
    int WardrobeChosenVariant = 0;
};

} // namespace fablewick
