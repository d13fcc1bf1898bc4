/*
 * Picks one thing for the main menu's slider to promote and keeps it for as long as the object
 * lives. The constructor fixes the mode and fills PlatesSprites, whose size is the number of
 * plates; the modes that show books also fill SlidersBookIDs, and book offers their styles, all in
 * the same order. FillPlate and Open use one index for all these lists and branch by the same
 * mode.
 */
#include "menu/slider/Promotion.h"

#include "core/GameController.h"
#include "core/net/ServerManager.h"
#include "core/texts/Localiz.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "economy/offers/BookOffersController.h"
#include "economy/shop/ShopInfo.h"
#include "economy/vip/VIPSubscriptionUIC.h"
#include "menu/MenuUIController.h"
#include "menu/prebook/PreBookUIController.h"

namespace fablewick {
namespace {

using enum EMainSliderMode;

/// A plate's child for each mode, in the modes' order.
constexpr std::array ModeNames{"PromoteVIPMode", "PromoteVIPStoriesMode", "PromoteOffersMode",
                               "PromoteHardStartOfferMode", "PromoteHardSpecialOfferMode"};
/// The last one is only for a player who has never been VIP.
constexpr std::array CarouselFreePlates{"slider/chapters", "slider/keys", "slider/quiet", "slider/crown"};
// Plate 0 takes the texts numbered 2, and plate 3 those numbered 5.
constexpr int FirstVIPText = 2;

} // namespace

// ChooseMode reads GC, so GC has to stay declared before Mode.
Promotion::Promotion(GameController& gc) : GC(gc), Mode(ChooseMode()) {
    switch (Mode) {
    case PromoteVIP:
        for (const char* plate : CarouselFreePlates)
            PlatesSprites.push_back(Sprite::Builtin(plate));
        if (GC.Shop->HasPlayerEverHadSubscription())
            PlatesSprites.pop_back();
        break;
    case PromoteVIPStories:
        AddWeeklyBooks();
        break;
    case PromoteOffers:
        AddBookOffers();
        break;
    case PromoteHardStartOffer:
    case PromoteHardSpecialOffer:
        // A single plate, so the slider neither turns nor follows a drag.
        PlatesSprites = {GC.HO_ModuleC->GetBanerBG()};
        break;
    }
}

// The first match wins: a hard offer hides the book offers, and these hide both VIP modes.
EMainSliderMode Promotion::ChooseMode() const {
    if (const HardOfferTypeE offer = GC.HO_ModuleC->curentOfferType(); offer != HardOfferTypeE::None)
        return offer == HardOfferTypeE::StartOffer ? PromoteHardStartOffer : PromoteHardSpecialOffer;
    if (GC.BOffersC->HasAnyActiveOffer())
        return PromoteOffers;
    return GC.Shop->GetVIPSubscriptionState() ? PromoteVIPStories : PromoteVIP;
}

void Promotion::AddWeeklyBooks() {
    SlidersBookIDs = GC.ServerM->GetBooksInProgress();
    for (const QString& id : SlidersBookIDs)
        PlatesSprites.push_back(GC.ServerM->getBookInfoByID(id)->PreviewInfo.GetSliderBanner());
}

void Promotion::AddBookOffers() {
    for (const QString& id : GC.BOffersC->GetBooksListWithActiveOffers()) {
        const auto book = GC.ServerM->getBookInfoByID(id);
        const BOfferGameData* offer = GC.BOffersC->GetActiveOfferForThisBook(id);
        // Skipped before any list grows, so the three stay in step: if the second of three books
        // has no info, index 1 means the third in each list.
        if (!book || !offer)
            continue;
        SlidersBookIDs.push_back(id);
        SlidersStyleExceptions.push_back(
            book->PreviewInfo.GetSliderOfferData(offer->SpriteName, offer->ViewFilename));
        PlatesSprites.push_back(SlidersStyleExceptions.back().SlideBckg);
    }
}

void Promotion::FillPlate(int index, Node& plate, bool current) const {
    auto* image = plate.Require<Picture>("Image");
    image->SetSprite(PlatesSprites[index]);
    // The names are indexed by the mode's number, PromoteOffers being 2; the image's other
    // children are then removed from this clone.
    const Node* texts = image->Require(ModeNames[int(Mode)]);
    for (Node* child : image->Children()) {
        if (child != texts)
            child->Destroy();
    }

    const auto label = [texts](const char* name) { return texts->Find<Label>(name); };
    switch (Mode) {
    case PromoteVIP:
        label("OfferTitle")->SetText(Localiz::G(Format("VIPSubsriptionOfferTitle{0}", index + FirstVIPText)));
        label("OfferDescription")
            ->SetText(Localiz::G(Format("VIPSubsriptionOfferDescription{0}", index + FirstVIPText)));
        break;
    case PromoteVIPStories:
        if (const auto book = GC.ServerM->getBookInfoByID(SlidersBookIDs[index]))
            label("OfferDescription")->SetText(Localiz::GetUpdatesWeeklyLabel(book->UpdateWeeklyDays, false));
        break;
    case PromoteOffers:
        FillOfferTexts(index, *texts);
        break;
    case PromoteHardStartOffer:
    case PromoteHardSpecialOffer:
        // The one plate is cloned three times, and only the middle clone gives its labels to the
        // timer.
        if (current)
            GC.HO_ModuleC->RegisterBannerTimerText(label("TimerLabel"), label("ProfitLabel"));
        // An empty profit text hides the label's parent as well, not just the label.
        if (const Label* profit = label("ProfitLabel"))
            profit->Parent()->SetActive(!profit->Text().isEmpty());
        break;
    }
}

void Promotion::FillOfferTexts(int index, const Node& texts) const {
    const BOfferUISliderData& style = SlidersStyleExceptions[index];
    const auto fill = [&](const char* name, const char* key, QColor color) {
        auto* label = texts.Require<Label>(name);
        label->SetText(Localiz::G(key));
        label->SetColor(color);
        // A style without a font keeps the pattern's own.
        if (!style.Font.isEmpty())
            label->SetFont(style.Font);
        return label;
    };
    fill("OfferTitle", "BookOfferTitle", style.ViewJSON.SMainTextColor);
    Label* description = fill("OfferDescription", "BookOfferDescription", style.ViewJSON.SDescTextColor);
    // Full transparency in the style means no outline.
    if (style.ViewJSON.SDescOutlineColor.a > 0)
        description->SetOutline(style.ViewJSON.SDescOutlineColor, 2);
}

void Promotion::Open(int index) const {
    MenuUIController& menu = *GC.MenuUI;
    // VIP and hard offers ignore the index, and must return before SlidersBookIDs is read, as it
    // is empty in these modes.
    if (Mode == PromoteVIP)
        return menu.VIPUI->Open(EVIPWindowReferer::MainScreen);
    if (Mode == PromoteHardStartOffer || Mode == PromoteHardSpecialOffer)
        return GC.HO_ModuleC->ShowOffer();
    // A copy: opening the book can relaunch the slider, which ends this promotion.
    const QString bookId = SlidersBookIDs[index];
    if (!menu.CheckBookIsReady(bookId))
        return;
    // No member may be touched after this call, for the same reason as the copy above.
    Mode == PromoteOffers ? menu.PreBookUI->OpenOfferWindowFromSlider(bookId) : menu.PreBookUI->Open(bookId);
}

} // namespace fablewick
