#pragma once

#include "economy/hardoffers/model/HardOffers_Data.h"
#include "economy/model/ShopTypes.h"
#include "platform/loop/Component.h"
#include "platform/media/Sprite.h"

namespace fablewick {

class GameController;
class Label;

/// Time-limited bundles of diamonds and keys: one start offer, then special offers from a ladder of prices.
/// Until Init the module is off, and every operation does nothing.
class HardOffers_Module : public Component {
public:
    explicit HardOffers_Module(GameController& gc) : GC(gc) {}

    void Init(HardOffers_Data& saved, const AB_Configuration& config, const std::vector<HardOffers_Offer>& allOffers);
    bool IsModuleEnabled() const { return data != nullptr; }
    /// Null while the module is off.
    const HardOffers_Data* GetSaveData() const { return data; }
    HardOfferTypeE curentOfferType() const;

    void RegisterOfferCreateHandler(Action handler) { onOfferCreateAction = std::move(handler); }
    void RegisterOfferDestroyHandler(Action handler) { onOfferEndAction = std::move(handler); }
    /// The labels show the time left for as long as they live. The profit label may be null.
    void RegisterBannerTimerText(Label* timer, Label* profit);
    void RegisterStoryTimerText(Label* timer);
    /// The promotion slider's picture of the current offer.
    Sprite GetBanerBG() const;
    void ShowOffer();

    // Triggers.

    void FirstSpending_Register();
    void FirstSpending_IncreasePhrasesCount();
    void Purchase_NotEnoughCurrency();
    void Purchase_CloseShop();
    void Purchase_Register(const QString& iapId);

private:
    GameController& GC;
    HardOffers_Data* data = nullptr;
    Action onOfferCreateAction;
    Action onOfferEndAction;
};

} // namespace fablewick
