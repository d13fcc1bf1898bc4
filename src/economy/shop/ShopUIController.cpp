/*
 * Builds the shop's list from the catalogue, turns taps into purchases through ShopInfo and
 * records each visit for analytics. Open rebuilds the list every time but begins a visit only if
 * the shop was closed; Close destroys the list and sends the visit's record. That record is an
 * optional kept in ShopInfo, so the handlers here check that it exists before they write to it.
 * While no free diamond is available, Update refreshes its plate about once a second.
 */
#include "economy/shop/ShopUIController.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/sound/SoundC.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "core/theme/Theme.h"
#include "core/util/Extensions.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "economy/shop/FreeDiamonds.h"
#include "economy/shop/ShopInfo.h"
#include "economy/vip/VIPSubscriptionUIC.h"
#include "menu/MenuUIController.h"
#include "menu/calendar/CalendarController.h"
#include "menu/prebook/PreBookUIController.h"
#include "platform/scene/ScrollArea.h"
#include "platform/scene/Stage.h"
#include "social/Social_Module.h"

namespace fablewick {
namespace {

/// A pack's place, measured from the first one's. The free diamond stands before the first diamond pack.
QPointF PackOffset(EShopSection section, int id) {
    constexpr qreal Column = 153.4;
    constexpr qreal Row = 230;
    // Diamond packs wrap after the first two, because the free diamond takes a place in the upper
    // row. Ids 0 and 1 stand at x 0 and 153.4; id 2 starts the next row at -153.4, one column left
    // of the first pack, and id 3 is at 0 again. Keys never wrap, so their id 2 is at 306.8.
    const bool wrapped = section == EShopSection::Diamonds && id >= 2;
    return wrapped ? QPointF(Column * (id - 3), -Row) : QPointF(Column * id, 0);
}

Routine ScrollWhenLaidOut(ScrollArea* list, qreal position) {
    // The list has just been built, and its scroll range is right only after layout, so the
    // position is set at the end of the frame. Position 1 shows the diamonds and 0 the keys.
    co_await EndOfFrame();
    list->SetVerticalPosition(position);
}

} // namespace

ShopUIController::ShopUIController(GameController& gc)
    : GC(gc), freeDiamonds_(std::make_unique<FreeDiamonds>(gc)) {}

ShopUIController::~ShopUIController() = default;

void ShopUIController::Open(bool diamonds) {
    SoundC::Play(GameSoundE::M_OpenShopClick);
    RootGO.Show();
    Extensions::SetTop(RootGO.Part("Page"),
                       Theme::topBarHeight + (GC.MenuUI->iPhoneXMode ? MenuUIController::NotchOffset : 0));
    BuildList();
    // The exchange gives the previous state, so a rebuild of an open shop through Reload does not
    // count as another visit.
    if (!std::exchange(OpenState, true))
        BeginVisit();

    auto& list = RootGO.Part<ScrollArea>("List");
    // Open runs many times on the same list view. The unique connection keeps one scroll from
    // being handled several times.
    connect(&list, &ScrollArea::scrolled, this, &ShopUIController::OnScrollChanged, Qt::UniqueConnection);
    StartRoutine(ScrollWhenLaidOut(&list, diamonds ? 1 : 0));
    GC.Social_ModuleC->CloseProfile();
}

void ShopUIController::Reload() {
    if (OpenState)
        Open(true);
}

void ShopUIController::BeginVisit() {
    UserStats& stats = GC.DataC->Data.Stats;
    // The opening count is raised while the event is filled, so the event includes this visit: a
    // stored 4 becomes 5 and 5 is sent.
    GC.AnalyticsC->SendOpenShopPanelEvent({
        .OpenedFromMenu = stats.LastShopOpeningWasFromMenu,
        .LastOpenedStory = stats.LastOpenedStoryID,
        .LastOpenedChapter = stats.LastOpenedChapterN,
        .LastPhraseTechID = stats.LastPhraseTechId,
        .TotalChaptersCount = stats.TotalChaptersCount,
        .TotalShopOpenings = ++stats.TotalShopOpeningsCount,
        .DiamondsCount = GC.DataC->Diamonds,
        .KeysCount = GC.DataC->Keys,
    });
    GC.Shop->UserBehaviourInShop = WhatUserDidInTheShop{};
}

void ShopUIController::Close() {
    // Closing twice does nothing. The code below needs this, as it uses GeneratedList without a
    // null check.
    if (!std::exchange(OpenState, false))
        return;
    if (!GC.DataC->Data.Stats.LastShopOpeningWasFromMenu)
        GC.MenuUI->PreBookUI->ContinueHandler(true);
    RootGO.Hide();
    // The pointer is cleared together with the list, so a free-diamond callback that comes after
    // closing finds null in RefreshBonusPlate and returns.
    std::exchange(GeneratedList, nullptr)->Destroy();
    // Taking the record out ends the visit, and later scrolls or taps have nothing to write to.
    if (auto visit = std::exchange(GC.Shop->UserBehaviourInShop, std::nullopt))
        GC.AnalyticsC->SendClosedShopEvent(*visit);
    SoundC::Play(GameSoundE::M_CloseOrReturnClick);
    GC.HO_ModuleC->Purchase_CloseShop();
}

void ShopUIController::BuildList() {
    if (GeneratedList)
        GeneratedList->Destroy();
    GeneratedList = Stage::Current().Instantiate("ShopList", RootGO.Part("Content"), this);
    // Both checks are needed: GetVIPSubscriptionState is false in the separate version, which must
    // not show the promotion either.
    if (GC.Shop->GetVIPSubscriptionState() || GameController::IsItSeparateVersion()) {
        GeneratedList->Require("FirstPremiumBlock")->Destroy();
        GeneratedList->Require("SecondPremiumBlock")->Destroy();
    }
    BuildGrid(*GeneratedList->Require("GemsGridBackground/ItemPattern"), EShopSection::Diamonds);
    BuildGrid(*GeneratedList->Require("KeysGridBackground/ItemPattern"), EShopSection::Keys);
    GeneratedList->Require("CalendarButtonBack")->SetActive(GC.CalendarC->IsSLDataExist());
    RefreshBonusPlate();
}

void ShopUIController::BuildGrid(Node& pattern, EShopSection section) {
    // The ids of a section must run from 0 without gaps, as the loop ends at the first missing
    // one. With ids 0, 1 and 3, only the first two would be shown.
    for (int id = 0; const InAppData* row = GC.Shop->GetPurchaserComp()->GetItemData(section, id); ++id) {
        Node& plate = *pattern.Clone();
        plate.SetAnchoredPosition(pattern.AnchoredPosition() + PackOffset(section, id));
        FillPack(plate, *row);
        plate.SetActive(true);
    }
}

void ShopUIController::FillPack(Node& plate, const InAppData& row) {
    const auto write = [&](const char* part, const QString& text) {
        plate.Require<Label>(part)->SetText(text);
    };
    const QString name = LocalizController::GetShopItemName(int(row.GameType), row.GameID);
    // InitPurchase finds the plate again by the section's name followed by the id, so the name
    // given here has to match that form.
    plate.SetName(row.ItemName());
    plate.SetAccessibleName(name);
    write("Title", name.toUpper());
    write("NewAmount", QString::number(row.NewCount));
    write("OldAmount", QString::number(row.OldCount));
    write("ProfitValue", Format("+{0}%", row.Profit));
    // The price is read once, while the plate is filled, and the text is empty if the store is not
    // ready. A price that arrives later shows when the list is next built.
    write("Price", Localiz::Price(GC.Shop->GetPurchaserComp()->GetPriceByID(row.MarketID)));
    plate.Require("OldAmount")->SetActive(row.OldCount != row.NewCount);
    plate.Require("ProfitBack")->SetActive(row.Profit != 0);
    plate.Require<Picture>("Icon")->SetSource(
        Format("shop/{0}_{1}", NameOf(row.GameType).toLower(), row.GameID));
    // The row is captured by reference. It lives in the Purchaser's catalogue, which is not
    // rebuilt once filled, and not in this list.
    plate.OnClick(this, [this, &row] { InitPurchase(row.GameType, row.GameID); });
}

void ShopUIController::RefreshBonusPlate() {
    // The request for a free diamond can call back after the shop was closed.
    if (!GeneratedList)
        return;
    const Node& plate = *GeneratedList->Require("WatchAd");
    const int available = freeDiamonds_->GetAvailableDiamondsCount();
    plate.Require("RemainBlock")->SetActive(available > 0);
    plate.Require("TimerBlock")->SetActive(available == 0);
    plate.Require<Label>("TotalAmount")->SetText(Format("/{0}", available));
    plate.Require<Label>("TimerBlock/Text")
        ->SetText(Localiz::Time(float(freeDiamonds_->GetFreeDiamondSeconds())));
    // A negative value stops the countdown in Update. With nothing available, 1 asks for another
    // refresh in a second, which sets it again, and so the timer text keeps running.
    BonusDiamondTimer = available > 0 ? -1 : 1;
}

void ShopUIController::InitPurchase(EShopSection section, int id) {
    OwnDebug::LogFormat("InitPurchase {0} {1}", NameOf(section), id);
    // Diamond ids 0 and 1 and key id 0 get the light sound, larger ids the heavy one.
    const bool small = id <= (section == EShopSection::Diamonds ? 1 : 0);
    SoundC::Play(small ? GameSoundE::M_ShopItemClickLow : GameSoundE::M_ShopItemClickHeavy);
    // Only the first item tried in a visit is kept.
    if (auto& visit = GC.Shop->UserBehaviourInShop; visit && visit->PlayerTriedToBuyItem.isEmpty())
        visit->PlayerTriedToBuyItem = NameOf(section) + QString::number(id);
    // This may already have failed when it returns, for instance if the store is not ready. The
    // wait is checked again below, so that the loading sign is not shown for a purchase that has
    // ended.
    GC.Shop->ActivatePurchaseHandler(section, id, PurchaseSourceEnum::ShopOrVIP);
    // The wait shows on the pack that was tapped, not on whichever lies in the middle of the screen.
    if (GC.Shop->IsWaitingFor({}) && GeneratedList)
        GC.MenuUI->VisibleLightLoading(true, GeneratedList->Find(NameOf(section) + QString::number(id)));
}

void ShopUIController::ShowVIP_Window() {
    SoundC::Play(GameSoundE::M_DefaultClick);
    GC.MenuUI->VIPUI->Open(EVIPWindowReferer::Shop);
    if (auto& visit = GC.Shop->UserBehaviourInShop)
        visit->PlayerOpenedVipPanel = true;
}

void ShopUIController::GetFreeDiamond() {
    if (auto& visit = GC.Shop->UserBehaviourInShop)
        visit->PlayerWatchedVideoAd = true;
    SoundC::Play(GameSoundE::M_DefaultClick);
    freeDiamonds_->Request([this] { RefreshBonusPlate(); });
}

void ShopUIController::OpenCalendar() {
    GC.CalendarC->OpenFromTheShop();
}

void ShopUIController::OnScrollChanged() {
    // The first half second is the shop's own scroll to its section.
    if (auto& visit = GC.Shop->UserBehaviourInShop; visit && visit->Duration > 0.5f)
        visit->PlayerScrolled = true;
}

void ShopUIController::Update(float deltaTime) {
    if (auto& visit = GC.Shop->UserBehaviourInShop)
        visit->Duration += deltaTime;
    // A timer that is not positive is not counted down. On reaching zero it refreshes once, and
    // RefreshBonusPlate decides whether it runs again.
    if (BonusDiamondTimer > 0 && (BonusDiamondTimer -= deltaTime) <= 0)
        RefreshBonusPlate();
}

} // namespace fablewick
