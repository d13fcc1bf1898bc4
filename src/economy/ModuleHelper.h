#pragma once

#include "platform/base/Callback.h"

namespace fablewick {

struct HardPackOrder;

/// The narrow door through which the add-on modules reach balances, saving, the store and notifications.
/// A ticket is a key.
namespace ModuleHelper {

/// Negative amounts spend. Saves.
void AddHardCurrencies(int diamonds, int tickets);
int GetDiamonds();
int GetTickets();
void SaveImportantData();

QString GetLocalizedPrice(const QString& iapId);
/// 0 for a product that the catalogue does not hold.
float GetUSDPrice(const QString& iapId);
/// The handler gets true when the pack was paid for, and false on failure.
void InitIAPFromModule(const QString& iapId, Callback<bool> handler, const HardPackOrder& pack);

/// The id is the module's own; it never meets those of the application's notifications.
void RegisterPushNotification(int id, const QString& title, const QString& text, int seconds);
void UnregisterPushNotification(int id);

} // namespace ModuleHelper
} // namespace fablewick
