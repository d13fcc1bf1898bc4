/*
 * Builds, shows and removes the reader's offer window and the button that opens it, and places a
 * similar button for the hard offer. GenerateUIForOffers clears the previous UI, fills a window
 * from the book's bundle or the standard template, adds the button and then registers for timer
 * ticks. After that the window and its button take turns on screen through OpenOfferWindow and
 * HideOfferWindow. OfferWindowGO is the state that most steps test: while it is set, no hard offer
 * button is created.
 */
#include "reader/windows/ReaderOffers.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/net/ServerManager.h"
#include "core/texts/Localiz.h"
#include "core/widgets/Layers.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "economy/offers/BookOffersController.h"
#include "economy/offers/model/BOfferViewFile.h"
#include "economy/shop/ShopInfo.h"
#include "menu/MenuUIController.h"
#include "menu/slider/MainDynamicSlider.h"
#include "platform/base/Log.h"
#include "platform/scene/WindowQueue.h"
#include "platform/storage/Package.h"
#include "story/BookController.h"
#include "story/graph/AJFlowPlayer.h"
#include "story/packages/BundlesController.h"

namespace fablewick {
namespace {

using Feel = ReaderContext::Feel;

void AssignFontsInOfferWindowRecursively(Node& node, const QString& font) {
    if (auto* label = qobject_cast<Label*>(&node))
        label->SetFont(font);
    for (Node* child : node.Children())
        AssignFontsInOfferWindowRecursively(*child, font);
}

void Write(Label& label, const QString& key, QColor color) {
    label.SetText(Localiz::G(key));
    // A book without a view file has no colours.
    if (color.alpha() > 0)
        label.SetColor(color);
}

// A template can hold both layouts, and the one not needed is destroyed: {30, 5} removes
// OneCurrency and writes 30 and 5, {40} removes TwoCurrencies and writes 40. An empty list leaves
// the template's text in OneCurrency, and values after the second are ignored.
void ShowAmounts(PartFinder& parts, const Node& window, const std::vector<int>& amounts) {
    const bool two = amounts.size() > 1;
    parts.Optional(window, two ? "OneCurrency" : "TwoCurrencies").Destroy();
    const QStringList labels =
        two ? QStringList{"TwoCurrencies/FirstCurrencyValue", "TwoCurrencies/SecondCurrencyValue"}
            : QStringList{"OneCurrency/CurrencyValue"};
    for (int i = 0; i < std::min(labels.size(), qsizetype(amounts.size())); ++i)
        parts.Text(window, labels[i]).SetText(QString::number(amounts[i]));
}

// Clears the caller's pointer before destroying the node, so that later null tests see that it is
// gone. Null is ignored.
void Remove(Node*& node) {
    if (node)
        std::exchange(node, nullptr)->Destroy();
}

} // namespace

void ReaderOffers::GenerateUIForOffers(const QString& offerId, bool isNew) {
    DestroyOffersUI();
    const BOffer* definition = GC.BOffersC->GetOfferDataForActiveBook(offerId);
    const BOfferGameData* active = GC.BOffersC->GetActiveOfferForThisBook(context_.BookID);
    const auto package = context_.BC.GetOfferBundle();
    if (!package)
        Log::Error("Отсуствует бандл с офферами.");
    // The old UI is already gone here, so a missing bundle, definition or active offer leaves the
    // book without offer UI.
    if (!package || !definition || !active)
        return;
    const BOfferGameData offer = *active;

    if (package->Contains("OverridedUI")) {
        const auto own =
            LoadPackagedTemplate(package->ReadText("OverridedUI"), *package, context_.WindowsRoot);
        OfferWindowGO = own.ValueOr(nullptr);
        // A template that fails to load and one that FillWindow rejects take the same path: the
        // error is logged, any window made so far is removed, and the null pointer selects the
        // standard window below.
        if (const Status usable = own ? FillWindow(**own, *definition, offer) : Status(own.Failure());
            !usable) {
            Log::Error(usable.Message());
            Remove(OfferWindowGO);
        }
    }
    if (!OfferWindowGO) {
        OfferWindowGO = &context_.Instantiate("UI/StandartOfferWindow", context_.WindowsRoot);
        (void)FillWindow(*OfferWindowGO, *definition, offer);
    }

    OfferWindowGO->EnsureComponent<FrontWindow>();
    OfferOpenBtnGO = &BuildOpenOfferBtn(OfferSprite("open_btn"));
    OfferOpenBtnTimerLabel = OfferOpenBtnGO->Require<Label>("TimerValue");
    context_.AssignHandler(Feel::Plain, *OfferOpenBtnGO, [this] { OpenOfferWindow(); });
    if (hardOfferButton_)
        hardOfferButton_->SetActive(false);
    // The window starts hidden and the button visible. A new offer then hides the button too,
    // until its window has been opened and closed.
    HideOfferWindow();

    if (isNew) {
        SetOpenOfferBtnVisibility(false);
        DelayedOfferWindowOpening =
            context_.screen.After(definition->DelayAfterChoiceAppears, [this] { OpenOfferWindow(); });
        GC.MenuUI->SliderUI->Launch();
        GC.AnalyticsC->SendBookOfferActivatedEvent(context_.BookID, context_.DC.GetCurrentChapterN(),
                                                   context_.DC.FlowPlayer->GetCurrentObjectTechId(), offerId,
                                                   offer.SystemName);
    }
    // Registered last, because a tick writes to both timer labels, which are set only while the
    // window and the button are built.
    GC.BOffersC->RegisterBookUI(
        Bind(&context_.screen, [this](int seconds) { UpdateTimersOfferHandler(seconds); }), offer);
}

// Also sets OfferMainTimerLabel, so after a packaged window is rejected the second call points it
// at the standard window's label.
Status ReaderOffers::FillWindow(Node& window, const BOffer& definition, const BOfferGameData& offer) {
    const auto book = GC.ServerM->getBookInfoByID(context_.BookID);
    const BOfferUISliderData look =
        book ? book->PreviewInfo.GetSliderOfferData(definition.SpriteName, offer.ViewFilename)
             : BOfferUISliderData();
    const BOfferViewFile& view = look.ViewJSON;
    if (!look.Font.isEmpty())
        AssignFontsInOfferWindowRecursively(window, look.Font);

    PartFinder parts(window);
    parts.Image(window, "Background")
        .SetSprite(OfferSprite(view.BackgroundSpritePrefix + "bckg_offer_" + definition.SpriteName));
    Write(parts.Text(window, "Title"), "BookOfferTitle", view.OMainTextColor);
    Write(parts.Text(window, "Description"), "BookOfferDescription", view.ODescTextColor);
    OfferMainTimerLabel = &parts.Text(window, "Timer");
    Write(*OfferMainTimerLabel, "BookOfferTimerLabel", view.OTimerTextColor);
    if (view.OTimerOutlineColor.a > 0)
        OfferMainTimerLabel->SetOutline(view.OTimerOutlineColor, 2);
    ShowAmounts(parts, window, offer.CalculatedResults.CalculatedValues);

    Node& shade = parts.Need(window, "DarkBack");
    shade.SetBlocksPointer(true);
    shade.SetScale(1.5);

    Picture& buy = parts.Image(window, "BuyButton");
    buy.SetSprite(OfferSprite(view.BuyButtonSpritePrefix + "buy_btn"));
    Label& price = parts.Text(buy, "PriceValue");
    // Must follow the recursive font pass, which would otherwise give the price the offer's own
    // font.
    price.SetFont(Fonts::Sans);
    const Purchaser& shop = *GC.Shop->GetPurchaserComp();
    // Without shop data for the product, the price text of the template stays.
    if (const InAppData* product = shop.GetItemData(EShopSection::Offers, definition.PriceID))
        price.SetText(shop.GetPriceByID(product->MarketID));

    context_.AssignHandler(Feel::Scales, buy, [this] { context_.DC.InitializeOfferPurchase(); });
    context_.AssignHandler(Feel::Plain, parts.Need(window, "CloseButtonWrapper"),
                           [this] { CloseOfferWindow(); });
    return parts.Outcome();
}

// Needs the bundle to be present; GenerateUIForOffers checks that before any sprite is asked for.
Sprite ReaderOffers::OfferSprite(const QString& name) const {
    return context_.BC.GetOfferBundle()->LoadSprite("Assets/Bundles/" + context_.BookID + "/Offers/" + name +
                                                    ".png");
}

Node& ReaderOffers::BuildOpenOfferBtn(const Sprite& sprite) {
    auto& button = static_cast<Picture&>(context_.Instantiate("UI/OpenOfferButton", context_.topBlock));
    const qreal aspectDiff = context_.AspectDiff();
    OwnDebug::LogFormat("aratio diff = {0}", aspectDiff);
    // An aspect difference of 1 gives x = 2, and one of 1.5 gives 0.5 * 252 + 2 = 128.
    button.SetAnchoredPosition({(aspectDiff - 1) * 252 + 2, -208});
    button.SetSize({126.5, 115.7});
    // The button is laid out under topBlock and then moved to the scene root. Its world position
    // is put back afterwards, because the same local place under another parent can be elsewhere
    // on screen.
    const QPointF place = button.WorldPosition();
    button.SetParent(&context_.sceneRoot);
    button.SetWorldPosition(place);
    if (sprite)
        button.SetSprite(sprite);
    return button;
}

void ReaderOffers::UpdateTimersOfferHandler(int seconds) {
    // The window pointer stands for both labels, which must not be used once it is null.
    if (!OfferWindowGO)
        return;
    const QString time = Localiz::Time(float(seconds));
    OfferOpenBtnTimerLabel->SetText(time);
    OfferMainTimerLabel->SetText(Localiz::G("BookOfferTimerLabel", {time}));
}

void ReaderOffers::OpenOfferWindow() {
    if (!OfferWindowGO) {
        Log::Error("try to open offer non-existant offer window");
        return;
    }
    OfferWindowGO->SetActive(true);
    SetOpenOfferBtnVisibility(false);
}

void ReaderOffers::HideOfferWindow() {
    if (OfferWindowGO)
        OfferWindowGO->SetActive(false);
    SetOpenOfferBtnVisibility(true);
}

void ReaderOffers::CloseOfferWindow() {
    HideOfferWindow();
    if (context_.DC.IsInvisibleModeActive())
        context_.DC.CloseOfferDuringInvisibleMode();
}

void ReaderOffers::SetOpenOfferBtnVisibility(bool visible) {
    if (OfferOpenBtnGO)
        OfferOpenBtnGO->SetActive(visible);
}

void ReaderOffers::CheckDelayedOfferRoutines() {
    if (!DelayedOfferWindowOpening.IsRunning())
        return;
    OwnDebug::Log("The delayed opening of the offer window is destroyed");
    // Stopping the delay before opening at once keeps it from opening the window a second time,
    // after the player may have closed it.
    DelayedOfferWindowOpening.Stop();
    OpenOfferWindow();
}

void ReaderOffers::DestroyOffersUI() {
    if (!OfferWindowGO)
        return;
    // Ticks must end before the labels' nodes are destroyed, and a pending opening must end before
    // it could run without a window.
    GC.BOffersC->UnregisterBookUI();
    DelayedOfferWindowOpening.Stop();
    Remove(OfferWindowGO);
    Remove(OfferOpenBtnGO);
    if (hardOfferButton_)
        hardOfferButton_->SetActive(true);
}

void ReaderOffers::SetIsolated(bool isolated) {
    // The stored scale doubles as the isolation flag, so a repeated call changes nothing and
    // cannot overwrite the saved scale.
    if (isolated == windowsScale_.has_value())
        return;
    context_.sceneRoot.Parent()->SetActive(!isolated);
    context_.textRoot.SetActive(!isolated);
    context_.RootTF.SetParent(&CanvasOf(isolated ? Layer::Offers : Layer::Reader));
    // The menu's canvases keep their width, and need no correction.
    const auto before = std::exchange(
        windowsScale_, isolated ? std::optional(context_.WindowsRoot.LocalScale()) : std::nullopt);
    // Isolating stores the reader's scale and finds no earlier one, so 1 is applied; returning
    // takes the stored one out. A reader scale of 0.8 is thus saved, replaced by 1 and later set
    // again.
    context_.WindowsRoot.SetLocalScale(before.value_or(QPointF(1, 1)));
}

void ReaderOffers::CreateHardOffersUI_IfNeeds() {
    HardOffers_Module& offers = *GC.HO_ModuleC;
    // The book's offer holds the place while its window exists, and a repeated call must not add a
    // second button.
    if (hardOfferButton_ || OfferWindowGO || offers.curentOfferType() == HardOfferTypeE::None)
        return;
    hardOfferButton_ = &BuildOpenOfferBtn({});
    context_.AssignHandler(Feel::Plain, *hardOfferButton_, [&offers] { offers.ShowOffer(); });
    offers.RegisterStoryTimerText(hardOfferButton_->Require<Label>("TimerValue"));
}

void ReaderOffers::DestroyHardOffersUI_IfNeeds() {
    Remove(hardOfferButton_);
}

} // namespace fablewick
