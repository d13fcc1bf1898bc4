/*
 * Gives the store, VIP, keys, advert, offer and module interfaces bodies that do next to nothing.
 * Queries give a neutral answer such as false, 0, -1, null or an empty value. ShowRewardedVideo
 * and Launch call their handler before they return, so the caller's flow goes on. Several of these
 * functions are also defined in files of their own, and a program can link just one definition of
 * each.
 */
#include "core/GameController.h"
#include "economy/ModuleHelper.h"
#include "economy/ads/AdController.h"
#include "economy/ads/SponsorScreenUIC.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "economy/keys/KeysController.h"
#include "economy/offers/BookOffersController.h"
#include "economy/shop/ShopInfo.h"
#include "economy/shop/ShopUIController.h"
#include "economy/vip/VIPSubscriptionUIC.h"
namespace fablewick {
// Naming the member counts as a use of it, which matters to Clang's warning about unused private
// fields.
void ShopInfo::SetReadyStateToRecoveringPurchases() {
    (void)GC;
}
void ShopInfo::ActivatePurchaseHandler(EShopSection, int, PurchaseSourceEnum) {}
void ShopInfo::PurchaseComplete(const QString&, const QString&) {}
void ShopInfo::PurchaseFail() {}
bool ShopInfo::IsWaitingFor(const QString&) const {
    return false;
}
// Agrees with HasPlayerEverHadSubscription: the player counts as having no subscription now and
// none before.
bool ShopInfo::GetVIPSubscriptionState() const {
    return false;
}
bool ShopInfo::HasPlayerEverHadSubscription() const {
    return false;
}
void ShopInfo::UpdateSubscriptionState(bool) {}
ShopUIController::ShopUIController(GameController& gc) : GC(gc) {}
void ShopUIController::Open(bool) {
    (void)GC;
}
void ShopUIController::Close() {}
void ShopUIController::Reload() {}
void VIPSubscriptionUIC::Open(EVIPWindowReferer) {}
void VIPSubscriptionUIC::Close() {}
void VIPSubscriptionUIC::Adapt(float) {}
void VIPSubscriptionUIC::Subscribe() {}
void VIPSubscriptionUIC::OpenPricacyPolicy() {}
void VIPSubscriptionUIC::OpenTermsOfUse() {}
void VIPSubscriptionUIC::Update(float) {}
KeysController::KeysController(GameController& gc) : GC(gc) {}
void KeysController::Init() {}
void KeysController::CheckKeysCount(int, int, bool) {}
bool KeysController::IsKeysRecovering() const {
    return false;
}
// Lies outside the range of a real time left, in step with IsKeysRecovering, which gives false.
int KeysController::GetAllKeysRecoveringTimer() const {
    return -1;
}
void KeysController::SkipKeysWaitingForVideoAdHandler() {}
void AdController::Init() {}
bool AdController::CheckRewardedVideo() {
    return false;
}
bool AdController::CheckAnyVideo() {
    return false;
}
// The answer comes while the caller is still inside its own call, so whatever the handler relies
// on must be set up beforehand. False stands for an advert that was not shown.
void AdController::ShowRewardedVideo(Callback<bool> handler) {
    handler(false);
}
void AdController::AdClosedEvent() {}
void AdController::AdShowFailedEvent(const QString&) {}
void AdController::AdLoadFailedEvent(const QString&) {}
// Goes straight on: no screen opens and no countdown runs. As the handler runs inside this call,
// code after a call to Launch runs later than the handler.
void SponsorScreenUIC::Launch(Action endHandler) {
    endHandler();
}
void SponsorScreenUIC::Skip() {}
void SponsorScreenUIC::Download() {}
void SponsorScreenUIC::Close(bool) {}
void SponsorScreenUIC::Adapt() {}
void SponsorScreenUIC::Update(float) {}
void BookOffersController::Init() {
    (void)GC;
}
void BookOffersController::InitializeBookOffersData(std::optional<BOffersBookData>) {}
void BookOffersController::CheckChoiceCondition(const QString&, int, const QStringList&) {}
void BookOffersController::DeactivateOffer(QString, QString, bool) {}
void BookOffersController::RemoveBookData(const QString&) {}
// Null, the false of HasAnyActiveOffer and the empty list below all tell the same story, that no
// book has an offer.
const BOfferGameData* BookOffersController::GetActiveOfferForThisBook(const QString&) const {
    return nullptr;
}
bool BookOffersController::HasAnyActiveOffer() const {
    return false;
}
QStringList BookOffersController::GetBooksListWithActiveOffers() const {
    return {};
}
int BookOffersController::GetNearestActiveOfferEnd() const {
    return -1;
}
void BookOffersController::RegisterBookUI(Callback<int>, const BOfferGameData&) {}
const BOffer* BookOffersController::GetOfferData(QString, QString) {
    return nullptr;
}
// Keeps none of its arguments, so the answers below are the same before and after this call.
void HardOffers_Module::Init(HardOffers_Data&, const AB_Configuration&,
                             const std::vector<HardOffers_Offer>&) {}
// Goes with the empty sprite of GetBanerBG, so a caller that checks either one finds no offer.
HardOfferTypeE HardOffers_Module::curentOfferType() const {
    return HardOfferTypeE::None;
}
void HardOffers_Module::RegisterBannerTimerText(Label*, Label*) {}
void HardOffers_Module::RegisterStoryTimerText(Label*) {}
Sprite HardOffers_Module::GetBanerBG() const {
    return {};
}
void HardOffers_Module::ShowOffer() {
    (void)GC;
}
void HardOffers_Module::FirstSpending_Register() {}
void HardOffers_Module::FirstSpending_IncreasePhrasesCount() {}
void HardOffers_Module::Purchase_NotEnoughCurrency() {}
void HardOffers_Module::Purchase_CloseShop() {}
void HardOffers_Module::Purchase_Register(const QString&) {}
// The amounts are dropped, so both balances below read 0 whatever was added.
void ModuleHelper::AddHardCurrencies(int, int) {}
int ModuleHelper::GetDiamonds() {
    return 0;
}
int ModuleHelper::GetTickets() {
    return 0;
}
void ModuleHelper::SaveImportantData() {}
void ModuleHelper::RegisterPushNotification(int, const QString&, const QString&, int) {}
void ModuleHelper::UnregisterPushNotification(int) {}
} // namespace fablewick
