/*
 * Fills up to three plates with the offered outfits and reports the accepted plate to the book
 * controller. The constructor gathers each plate's parts and connects the taps, WardrobeShow
 * dresses the plates for one offer, and WardrobeChoose remembers the pick until WardrobeAccept
 * sends it.
 */
#include "reader/appearance/WardrobeWindow.h"

#include "core/texts/Localiz.h"
#include "reader/model/ReaderRules.h"
#include "story/BookController.h"

namespace fablewick {

WardrobeWindow::WardrobeWindow(ReaderContext& context, const BookSkin& skin, const Portraits& portraits)
    : context_(context), skin_(skin), portraits_(portraits) {
    PartFinder& parts = context.parts;
    // Goes in plate order, so that dressings_[n] belongs to plates[n].
    for (const Node* plate : WardrobePentagons.plates) {
        Picture& price = parts.Image(*plate, "WardrobePricePlate");
        dressings_.push_back({parts.Image(*plate, "Emotion5Angle"), price, parts.Text(price, "Value"),
                              parts.Image(price, "Image")});
    }
    Label& title = parts.Text(WardrobeTF, "TextBlock/Text");
    title.SetText(Localiz::G("InBookChooseClothesTitle"));
    title.SetWrap(false);
    parts.Text(WardrobeTF, "AcceptButton/Text").SetText(Localiz::G("InBookChooseLookAcceptButton"));
    // Where this is false, the window can still be shown, but its plates and button get no
    // handlers.
    if (WardrobeResponds(context.Meta)) {
        WardrobePentagons.OnChosen(context, [this](int n) { WardrobeChoose(n); });
        context.AssignHandler(ReaderContext::Feel::ScalesAndClicks, parts.Need(WardrobeTF, "AcceptButton"),
                              [this] { WardrobeAccept(); });
    }
}

void WardrobeWindow::WardrobeShow(const std::vector<WardrobeEntry>& entries) {
    SetVisibility(true);
    for (int n = 0; n < VariantPlates::Count; ++n) {
        WardrobePentagons.plates[n]->SetActive(n < std::ssize(entries));
        // Keeps entries[n] in range when fewer than three outfits come; a fourth would not be
        // shown.
        if (n >= std::ssize(entries))
            continue;
        // A price of -1 marks an outfit without a price, while 0 still counts as priced. With
        // prices -1 and 30, the first plate is blue with no price and the second is a premium
        // plate with 30 and a happy hero.
        const bool priced = entries[n].PriceInPremium != -1;
        const Dressing& dressing = dressings_[n];
        dressing.niche.SetSprite(skin_.Load(priced ? "CharacterPlates/premium_character_plate"
                                                   : "CharacterPlates/blue_character_plate"));
        dressing.pricePlate.SetActive(priced);
        dressing.pricePlate.SetSprite(skin_.Load("Others/Wardrobe/price_plate"));
        dressing.price.SetText(QString::number(entries[n].PriceInPremium));
        dressing.diamond.SetSprite(skin_.Load("Others/Shared/shared_diamond_icon"));
        portraits_.FillWithHero(*WardrobePentagons.characters[n],
                                priced ? EChEmotion::Happy : EChEmotion::Standart, entries[n].ClothID, true);
    }
    // Drops the pick of an earlier offer, so accepting without a tap means the first outfit.
    WardrobeChoose(0);
}

void WardrobeWindow::WardrobeChoose(int n) {
    WardrobePentagons.Highlight(n);
    WardrobeChosenVariant = n;
}

void WardrobeWindow::WardrobeAccept() {
    // Sends the plate's index, not its ClothID. The window stays open until SetVisibility(false).
    context_.DC.WardrobeAcceptHandler(WardrobeChosenVariant);
}

} // namespace fablewick
