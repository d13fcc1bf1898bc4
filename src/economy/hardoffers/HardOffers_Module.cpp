/*
 * Runs one offer at a time through a cycle kept in the saved record. The start offer comes after
 * enough phrases, a special one once ReadyToOffer is set and EndTime has passed. InitOffer sets
 * the end, Announce creates the window after a delay, and EndOffer clears the offer and reuses
 * EndTime for the pause that follows. Update drives the timed steps by comparing EndTime with the
 * clock. Init has to come first: until it sets `data`, the event methods return without effect.
 */
#include "economy/hardoffers/HardOffers_Module.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/util/Extensions.h"
#include "core/widgets/Layers.h"
#include "economy/ModuleHelper.h"
#include "economy/hardoffers/HardOfferWindows.h"
#include "economy/hardoffers/model/HardOffers_ProfitText.h"
#include "economy/hardoffers/model/OfferLadder.h"
#include "economy/model/PurchasesData.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"
#include "platform/scene/Label.h"
#include "story/AIReader.h"
#include "story/BookController.h"

namespace fablewick {
namespace {

constexpr int NotificationId = 0;
constexpr int ShopClosings = 3;

} // namespace

HardOffers_Module::HardOffers_Module(GameController& gc) : GC(gc) {}

// OfferLadder is a complete type here, which unique_ptr needs in order to delete it.
HardOffers_Module::~HardOffers_Module() = default;

void HardOffers_Module::Init(HardOffers_Data& saved, const AB_Configuration& config,
                             const std::vector<HardOffers_Offer>& allOffers) {
    // The module keeps the address and writes through it, so the record must outlive its use here.
    data = &saved;
    ladder_ = std::make_unique<OfferLadder>(saved, config, allOffers, ModuleHelper::GetUSDPrice);
    // UniqueConnection keeps a repeated Init from making Resume run twice per signal.
    connect(GC.DataC, &SaveLoadSystem::stateReplaced, this, &HardOffers_Module::Resume, Qt::UniqueConnection);
    Resume();
    ModuleHelper::SaveImportantData();
}

// Takes up the offer that the saved record holds.
void HardOffers_Module::Resume() {
    // The window may show an offer of the record that has just been replaced.
    DestroyWindow();
    if (curentOfferType() == HardOfferTypeE::None)
        return Run(onOfferEndAction);
    if (curentOfferType() == HardOfferTypeE::StartOffer
            ? ladder_->HasStartPacks()
            : ladder_->GetOfferById(data->CurrentOffer) != nullptr)
        return CreateWindow();
    OwnDebug::LogError("The hard offer has left the catalogue: " + data->CurrentOffer);
    // Clears the unknown offer and starts the usual pause, so the cycle can go on.
    EndOffer();
}

const AB_Configuration& HardOffers_Module::GetABConfig() const {
    return ladder_->Config();
}

HardOfferTypeE HardOffers_Module::curentOfferType() const {
    if (!data || data->CurrentOffer.isEmpty())
        return HardOfferTypeE::None;
    return data->CurrentOffer == startOfferName ? HardOfferTypeE::StartOffer : HardOfferTypeE::SpecialOffer;
}

std::int64_t HardOffers_Module::Now() const {
    return Extensions::InSeconds(GC.platform.clock.LocalNow());
}

QString HardOffers_Module::TimeLeft(const QString& separator) const {
    // In double the subtraction cannot overflow as 64-bit integers could; the absolute value drops
    // the sign once the end has passed.
    return Extensions::FormatedDateTime(
        TimeSpan::FromSeconds(std::abs(double(data->EndTime) - double(Now()))), separator);
}

void HardOffers_Module::RegisterBannerTimerText(Label* timer, Label* profit) {
    bannerTimerText = timer;
    if (data && profit) {
        profit->SetRich(true);
        // The banner wants one line, so a line break in the text becomes a space.
        profit->SetText(HardOffers_ProfitText::GetProfitText(data->CurrentProfit, profit->FontSize())
                            .replace(u'\n', u' '));
    }
}

void HardOffers_Module::RegisterStoryTimerText(Label* timer) {
    timerText = timer;
}

Sprite HardOffers_Module::GetBanerBG() const {
    if (curentOfferType() == HardOfferTypeE::None)
        return {};
    const int number =
        curentOfferType() == HardOfferTypeE::StartOffer ? 0 : std::clamp(data->CurrentBgNumber, 1, 3);
    return Sprite::Builtin(Format("hardoffers/banner_{0}", number));
}

void HardOffers_Module::FirstSpending_Register() {
    if (!data || FirstSpending_IsPassed())
        return;
    OwnDebug::Log("FirstSpending_Register");
    data->StartOfferData.PhrasesCount = 0;
    data->StartOfferData.FirstSpendingIsPassed = true;
}

void HardOffers_Module::FirstSpending_IncreasePhrasesCount() {
    if (!FirstSpending_IsRegisteringActive())
        return;
    OwnDebug::Log("FirstSpending_IncreasePhrasesCount");
    if (GC.BookC->AutoReader().isActive())
        return;
    // The reference changes the saved count itself: with a limit of 10, a count of 9 becomes 10
    // and the offer starts in this same call.
    if (int& count = data->StartOfferData.PhrasesCount; ++count >= GetABConfig().StartOffersPhrasesCount) {
        count = -1;
        ShowStartOffer();
    }
}

void HardOffers_Module::Purchase_NotEnoughCurrency() {
    if (!data)
        return;
    OwnDebug::Log("Purchase_NotEnough\u0421urrency");
    if (data->IsOfferActive)
        return;
    // Can raise the flag but not clear it, and raises it only once the start offer has been shown.
    data->ReadyToOffer |= data->StartOfferShowed;
    ModuleHelper::SaveImportantData();
}

void HardOffers_Module::Purchase_CloseShop() {
    if (!data)
        return;
    OwnDebug::Log("Purchase_CloseShop");
    if (curentOfferType() != HardOfferTypeE::None)
        return;
    auto& closings = data->OpenShopTimes;
    // Pads a shorter saved list to three, so that dropping the first and adding one keeps the
    // length.
    closings.resize(ShopClosings);
    closings.erase(closings.begin());
    closings.push_back(Now());
    // The front is now the oldest of the last three closings. With closings at 100, 150 and 190
    // and an OpenShopTime of 100, the test is 100 >= 90, so the player is ready for an offer.
    data->ReadyToOffer |= data->StartOfferShowed && closings.front() >= Now() - GetABConfig().OpenShopTime;
    ModuleHelper::SaveImportantData();
}

// Outside an offer the pause grows up to a cap: with EndTime 1000, OffersDelayTimer 300, a clock
// at 900 and MaxOffersDelayTimer 350, the smaller of 1300 and 1250 is taken.
void HardOffers_Module::Purchase_Register(const QString& iapId) {
    if (!data)
        return;
    OwnDebug::Log("Purchase_Register " + iapId);
    // A purchase puts off the next offer. While one runs, the end time is that offer's, which stays as it was
    // announced; the pause after it starts when it ends.
    if (!data->IsOfferActive)
        data->EndTime = std::min(data->EndTime + GetABConfig().OffersDelayTimer,
                                 Now() + GetABConfig().MaxOffersDelayTimer);
    data->ReadyToOffer = false;
    // With zeros in the list, it takes three new closings to make the player ready again.
    data->OpenShopTimes.assign(ShopClosings, 0);

    const float price = ModuleHelper::GetUSDPrice(iapId);
    // Buy notes a start pack's id after granting it, and its price is then left out of the sum
    // here. The exchange clears the note, so it serves for one registration.
    if (std::exchange(countedIapId_, {}) != iapId)
        data->PriceSum += price;
    GC.AnalyticsC->SendOverallUserSpent(data->PriceSum);
    ladder_->Purchased(price);
    ModuleHelper::SaveImportantData();
}

// All of this goes by whole seconds of the clock, so the frame rate plays no part in it.
void HardOffers_Module::Update(float) {
    if (!data)
        return;
    if (bannerTimerText)
        bannerTimerText->SetText(TimeLeft(" : "));
    if (timerText)
        timerText->SetText(TimeLeft(":"));
    // An end equal to the present second still counts as running.
    if (data->EndTime >= Now())
        return;
    if (data->IsOfferActive)
        curentOfferType() == HardOfferTypeE::StartOffer ? OnStartOfferEnd() : Offer_OnTimeEnd();
    else if (data->ReadyToOffer)
        StartSpecialOffer();
}

void HardOffers_Module::ShowStartOffer() {
    if (!ladder_->HasStartPacks())
        return OwnDebug::LogError("The start offer needs three packs of the catalogue");
    // The offer's type is derived from this name, so it has to be set before the steps that ask
    // for the type.
    data->CurrentOffer = startOfferName;
    data->StartOfferShowed = true;
    GC.AnalyticsC->HOM_StartOffer_Showed();
    InitOffer(GetABConfig().StartOffersTimer);
}

void HardOffers_Module::StartSpecialOffer() {
    if (ladder_->GetNextOffer()) {
        // GetNextOffer's choice is read back through CurrentOffer, so the lookup must follow it.
        data->CurrentProfit = ladder_->SpecialProfit(*ladder_->GetOfferById(data->CurrentOffer));
        return InitOffer(GetABConfig().SpecialOfferTimer);
    }
    OwnDebug::LogError("The hard offers' table gives no offer");
    // Otherwise Update would try again, and log the error, on each call.
    data->ReadyToOffer = false;
}

void HardOffers_Module::InitOffer(int seconds) {
    // The delay before the window appears is added on top, so it takes nothing from the offer's
    // own time. The sum is made in 64 bits to avoid overflow.
    const std::int64_t duration = std::int64_t(seconds) + showOfferDelay;
    data->IsOfferActive = true;
    data->EndTime = Now() + duration;
    ModuleHelper::RegisterPushNotification(NotificationId, Localiz::G("HOM_NotificationTitle"),
                                           Localiz::G("HOM_NotificationText"),
                                           Saturate<int>(duration - GetABConfig().OfferNotificationTime));
    // The handle is kept so that DestroyWindow can stop an announcement still to come.
    announcement_ = After(showOfferDelay, [this] { Announce(); });
    ModuleHelper::SaveImportantData();
}

void HardOffers_Module::Announce() {
    if (curentOfferType() == HardOfferTypeE::SpecialOffer) {
        // Any background but the last one's.
        const int drawn = GC.platform.random.Range(1, 3);
        // With 2 as the last one, a draw of 1 stays 1 and a draw of 2 becomes 3.
        data->CurrentBgNumber = drawn >= data->CurrentBgNumber ? drawn + 1 : drawn;
        GC.AnalyticsC->HOM_SpecialOffer_Showed(data->CondifID, data->CurrentOffer, !data->IsPaying);
    }
    CreateWindow();
    // It comes on its own, so it waits for the window in front, or for the choice that the player makes.
    ShowOfferInTurn();
    Run(onOfferCreateAction);
    ModuleHelper::SaveImportantData();
}

void HardOffers_Module::CreateWindow() {
    Node& canvas = CanvasOf(Layer::Offers);
    if (curentOfferType() == HardOfferTypeE::StartOffer)
        window_ =
            GC.platform.stage.Open<HardOffers_StartOffer>("StartOfferWindow", canvas, *this, *GC.MenuUI);
    else
        window_ =
            GC.platform.stage.Open<HardOffers_SpecialOffer>("SpecialOfferWindow", canvas, *this, *GC.MenuUI);
}

void HardOffers_Module::ShowOffer() {
    if (!window_)
        return;
    ++showings_;
    window_->Show();
}

void HardOffers_Module::ShowOfferInTurn() {
    // The count of showings is noted when the window queues. If the player opens it meanwhile, the
    // count differs and the queued turn does nothing.
    if (window_)
        GC.platform.stage.Windows().InTurn(window_, [this, seen = showings_] {
            if (showings_ == seen)
                ShowOffer();
        });
}

void HardOffers_Module::DestroyWindow() {
    // An announcement left running would create a window for an offer that is gone.
    announcement_.Stop();
    // The pointer is cleared first, so nothing that Close sets off can reach the window through
    // it.
    if (HardOfferWindow* window = std::exchange(window_, nullptr)) {
        window->Close();
        window->Host().Destroy();
    }
}

void HardOffers_Module::EndOffer() {
    // Has to come before CurrentOffer is cleared, since the type is read from it. After a start
    // offer the flag is kept, so a special offer can follow the pause.
    if (curentOfferType() != HardOfferTypeE::StartOffer)
        data->ReadyToOffer = false;
    data->EndTime = Now() + GetABConfig().OffersDelayTimer;
    data->CurrentOffer = "";
    data->IsOfferActive = false;
    DestroyWindow();
    ModuleHelper::UnregisterPushNotification(NotificationId);
    ModuleHelper::SaveImportantData();
    // Runs last, when the record is saved and the window gone.
    Run(onOfferEndAction);
}

void HardOffers_Module::OnStartOfferEnd() {
    if (!data)
        return;
    ladder_->StartOfferEnded();
    EndOffer();
}

void HardOffers_Module::Offer_OnTimeEnd() {
    if (!data)
        return;
    ladder_->SpecialOfferExpired();
    EndOffer();
}

void HardOffers_Module::StartOffer_OnBuy(int number) {
    // The order carries the end time along, because the offer may be over when the payment is
    // answered.
    if (const HardOffers_Offer* pack = data ? ladder_->StartPack(number) : nullptr)
        Buy({*pack, pack->IAPId, number, ladder_->ColumnProfit(*pack), data->EndTime});
}

void HardOffers_Module::Offer_OnBuy() {
    if (const HardOffers_Offer* pack = data ? ladder_->GetOfferById(data->CurrentOffer) : nullptr)
        Buy({*pack, data->CurrentIapId, -1, data->CurrentProfit, data->EndTime});
}

void HardOffers_Module::Buy(const HardPackOrder& order) {
    // Captures the order by value, as the answer can come after this function has returned.
    const auto answered = [this, order](bool paid) {
        if (!paid)
            return;
        GrantPack(order);
        // Only start packs, numbered from 0, leave their id for Purchase_Register; a special offer
        // clears it.
        countedIapId_ = order.Number >= 0 ? order.IAPId : QString();
    };
    ModuleHelper::InitIAPFromModule(order.IAPId, Bind(this, answered), order);
}

void HardOffers_Module::GrantPack(const HardPackOrder& order) {
    // Comes before the check of `data`, so a paid pack is credited even without a record.
    ModuleHelper::AddHardCurrencies(order.Pack.DiamondsCount, order.Pack.TicketsCount);
    if (!data)
        return;
    order.Number >= 0 ? StartPackBought(order) : SpecialOfferBought(order);
    ModuleHelper::SaveImportantData();
}

void HardOffers_Module::StartPackBought(const HardPackOrder& order) {
    const int boughtBefore = ladder_->BoughtStartPacks();
    ladder_->StartPackBought(order.Pack, order.Number);
    const int bought = ladder_->BoughtStartPacks();
    // The time sent counts from the end of the announcement delay: with a timer of 3600, an end at
    // 10000 and a clock at 7000 it is 600 seconds.
    GC.AnalyticsC->HOM_StartOffer_Buyed(data->CondifID, order.Number,
                                        Saturate<int>(GetABConfig().StartOffersTimer + Now() - order.EndTime),
                                        bought);

    const bool complete = bought == OfferLadder::StartPacksCount;
    // Comparing the counts ties the bonus to the purchase that completes the set: 2 before and 3
    // after pays it, 3 and 3 does not.
    if (complete && bought > boughtBefore)
        ModuleHelper::AddHardCurrencies(GetABConfig().StartOfferBonus, 0);
    // A late payment may complete the set when the start offer is no longer running, and then no
    // offer is ended.
    if (complete && curentOfferType() == HardOfferTypeE::StartOffer)
        OnStartOfferEnd();
    else if (window_)
        window_->Init();
}

void HardOffers_Module::SpecialOfferBought(const HardPackOrder& order) {
    OwnDebug::LogFormat("Special offer bought at ProfitLevel {0}", data->ProfitLevel);
    // The count is raised within the call, so the number sent includes this purchase.
    GC.AnalyticsC->HOM_SpecialOffer_Buyed(
        data->CondifID, order.Pack.OfferId, ModuleHelper::GetUSDPrice(order.IAPId), order.Profit,
        !data->IsPaying, Saturate<int>(GetABConfig().SpecialOfferTimer + Now() - order.EndTime),
        ++data->BuyedCount);
    ladder_->SpecialOfferBought();
    // Another offer may be running by the time the payment is answered, and that one must go on.
    if (data->CurrentOffer == order.Pack.OfferId)
        EndOffer();
}

} // namespace fablewick
