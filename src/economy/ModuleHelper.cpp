/*
 * Passes each call on to the controllers held by the one GameController, and keeps no state of its
 * own. That instance must exist before the first call, because it is dereferenced unchecked. The
 * two price functions go through StoreWrapper, whose null lets them fall back to a placeholder.
 */
#include "economy/ModuleHelper.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/state/SaveLoadSystem.h"
#include "economy/shop/ShopInfo.h"
#include "menu/notifications/NotificationsController.h"

namespace fablewick::ModuleHelper {
namespace {

GameController& GC() {
    return *GameController::instance;
}

/// Null in a scene that has not set the store up.
const Purchaser* StoreWrapper() {
    const Purchaser* purchaser = GC().Shop->GetPurchaserComp();
    return purchaser->HasCatalogue() ? purchaser : nullptr;
}

} // namespace

void AddHardCurrencies(int diamonds, int tickets) {
    GC().DataC->ChangeCurrencies(diamonds, tickets, true);
    OwnDebug::LogFormat("Added {0} diamonds and {1} tickets", diamonds, tickets);
}

int GetDiamonds() {
    return GC().DataC->Diamonds;
}

int GetTickets() {
    return GC().DataC->Keys;
}

void SaveImportantData() {
    GC().DataC->Save();
}

QString GetLocalizedPrice(const QString& iapId) {
    // Without a catalogue the caller gets placeholder text, and has to ask again later for the
    // real price.
    return StoreWrapper() ? StoreWrapper()->GetPriceByID(iapId) : "loading...";
}

float GetUSDPrice(const QString& iapId) {
    // A missing catalogue ends in 0 just as an unknown product does.
    const InAppData* row = StoreWrapper() ? StoreWrapper()->GetItemDataByID(iapId) : nullptr;
    return row ? row->USD_Price : 0;
}

void InitIAPFromModule(const QString& iapId, Callback<bool> handler, const HardPackOrder& pack) {
    // The result arrives through the handler; a return from here says nothing about the payment.
    GC().Shop->ActivateHardOfferPurchaseHandler(iapId, std::move(handler), pack);
}

void RegisterPushNotification(int id, const QString& title, const QString& text, int seconds) {
    GC().NotificationC->PlanNativeNotification(id, title, text, seconds);
    OwnDebug::LogFormat("Module notification {0} asked for in {1} seconds", id, seconds);
}

void UnregisterPushNotification(int id) {
    GC().NotificationC->CancelNativeNotification(id);
    OwnDebug::LogFormat("Module notification {0} cancelled", id);
}

} // namespace fablewick::ModuleHelper
