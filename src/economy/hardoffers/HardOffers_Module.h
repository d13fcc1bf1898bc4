#pragma once

#include "economy/hardoffers/model/HardOffers_Data.h"
#include "economy/model/ShopTypes.h"
#include "platform/loop/Component.h"
#include "platform/media/Sprite.h"

namespace fablewick {

class GameController;
class HardOfferWindow;
class Label;
class OfferLadder;
struct HardPackOrder;

/// Time-limited bundles of diamonds and keys: one start offer, then special offers from a ladder of prices.
/// Until Init the module is off, and every operation does nothing. It keeps the device's local clock.
class HardOffers_Module : public Component {
public:
    static constexpr auto startOfferName = "startOffer";
    /// Seconds from an offer's start to its window.
    static constexpr int showOfferDelay = 5;

    explicit HardOffers_Module(GameController& gc);
    ~HardOffers_Module() override;

    /// The record is changed in place.
    void Init(HardOffers_Data& saved, const AB_Configuration& config,
              const std::vector<HardOffers_Offer>& allOffers);
    bool IsModuleEnabled() const { return data != nullptr; }
    /// Null while the module is off.
    const HardOffers_Data* GetSaveData() const { return data; }
    HardOfferTypeE curentOfferType() const;
    bool FirstSpending_IsPassed() const { return data && data->StartOfferData.FirstSpendingIsPassed; }
    bool FirstSpending_IsRegisteringActive() const { return data && data->StartOfferData.PhrasesCount != -1; }

    void RegisterOfferCreateHandler(Action handler) { onOfferCreateAction = std::move(handler); }
    void RegisterOfferDestroyHandler(Action handler) { onOfferEndAction = std::move(handler); }
    /// The labels show the time left for as long as they live. The profit label, of one line, may be null.
    void RegisterBannerTimerText(Label* timer, Label* profit);
    void RegisterStoryTimerText(Label* timer);
    /// The promotion slider's picture of the current offer.
    Sprite GetBanerBG() const;
    void ShowOffer();
    /// Shows it once no window is in front, unless the player has opened it by then.
    void ShowOfferInTurn();

    // Triggers.

    void FirstSpending_Register();
    void FirstSpending_IncreasePhrasesCount();
    void Purchase_NotEnoughCurrency();
    void Purchase_CloseShop();
    void Purchase_Register(const QString& iapId);

    // The ends of offers.

    void StartOffer_OnBuy(int number);
    void Offer_OnBuy();
    /// Grants a pack that was paid for, also when its offer is over or the module is off by now.
    void GrantPack(const HardPackOrder& order);
    /// By its time, or with its third pack.
    void OnStartOfferEnd();
    void Offer_OnTimeEnd();

    /// For the windows, while the module is on.
    const OfferLadder& Ladder() const { return *ladder_; }
    const AB_Configuration& GetABConfig() const;
    QString TimeLeft(const QString& separator) const;

protected:
    void Update(float deltaTime) override;

private:
    std::int64_t Now() const;
    void Resume();
    void ShowStartOffer();
    void StartSpecialOffer();
    void InitOffer(int seconds);
    void CreateWindow();
    void Announce();
    void DestroyWindow();
    /// Begins the pause.
    void EndOffer();

    void Buy(const HardPackOrder& order);
    void StartPackBought(const HardPackOrder& order);
    void SpecialOfferBought(const HardPackOrder& order);

    GameController& GC;
    HardOffers_Data* data = nullptr;
    std::unique_ptr<OfferLadder> ladder_;
    QPointer<HardOfferWindow> window_;
    RoutineHandle announcement_;
    /// How often the window has been shown, so that a showing that waited knows it came too late.
    int showings_ = 0;
    /// The start pack whose price is already in PriceSum when its purchase is reported.
    QString countedIapId_;
    Action onOfferCreateAction;
    Action onOfferEndAction;
    QPointer<Label> bannerTimerText;
    QPointer<Label> timerText;
};

} // namespace fablewick
