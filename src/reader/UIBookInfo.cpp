#include "reader/UIBookInfo.h"

namespace fablewick {
struct UIBookInfo::Concerns {};
UIBookInfo::UIBookInfo(GameController& gc) : GC(gc) {
    (void)GC;
}
UIBookInfo::~UIBookInfo() = default;
Status UIBookInfo::Init(const QString&, BookController&, bool) {
    return {};
}
void UIBookInfo::Show() {}
void UIBookInfo::Hide() {}
void UIBookInfo::Destroy() {}
void UIBookInfo::LockEscapeHandler() {}
void UIBookInfo::UnlockEscapeHandler() {}
bool UIBookInfo::GetLockEscapeHandlerState() const {
    return {};
}
void UIBookInfo::ShowDialogueFragment(const QString&, const AJMetaCharacterData&, EChEmotion, const QString&,
                                      bool, Action) {}
bool UIBookInfo::CheckFinalizationBuildingDialogFrag() {
    return {};
}
void UIBookInfo::HideDialogueFragments() {}
void UIBookInfo::SetNextDFragKarmaNotice() {}
void UIBookInfo::ChangleLocation(const QString&, bool) {}
void UIBookInfo::SkipChangeLocationWaiting() {}
void UIBookInfo::SkipChangeLocationWaitingWithDelay() {}
void UIBookInfo::ShowSubchapterDivider(Action) {}
void UIBookInfo::HideSubchapterDivider() {}
void UIBookInfo::BuildDialogEntries(std::shared_ptr<DialogChoice>) {}
void UIBookInfo::ClearDialogEntries() {}
void UIBookInfo::UpdateTimer(int) {}
void UIBookInfo::SetCurrenciesValue(const std::vector<int>&) {}
void UIBookInfo::UpdateKarmaState() {}
void UIBookInfo::ShowIncreaseResourcesBlock(int, int) {}
void UIBookInfo::ShowNotification(const QString&) {}
void UIBookInfo::HideNotification() {}
void UIBookInfo::ShowConsequencesBlock() {}
void UIBookInfo::HideConsequencesBlock() {}
void UIBookInfo::InitIntroMode() {}
void UIBookInfo::ShowChooseYourLook(ChooseLookModeE) {}
void UIBookInfo::SetCustmizationChoices(int, int, int, int) {}
void UIBookInfo::BuildWardrobe(const std::vector<WardrobeEntry>&) {}
void UIBookInfo::WardrobeClose() {}
void UIBookInfo::WardrobeSetVisibility(bool) {}
void UIBookInfo::ShowEndChapterWindow(bool, bool) {}
void UIBookInfo::HideEndChapterWindow() {}
void UIBookInfo::ShowBuyPremiumWindow(bool, int, int) {}
void UIBookInfo::HideBuyPremiumWindow(bool) {}
void UIBookInfo::SuccessPurchaseHandler(bool, int) {}
void UIBookInfo::FailedPurchaseHandler() {}
void UIBookInfo::GenerateUIForOffers(const QString&, bool) {}
void UIBookInfo::OpenOfferWindow() {}
void UIBookInfo::CloseOfferWindow() {}
bool UIBookInfo::IsOfferWindowShowed() const {
    return {};
}
void UIBookInfo::SetOpenOfferBtnVisibility(bool) {}
void UIBookInfo::DestroyOffersUI() {}
void UIBookInfo::CheckDelayedOfferRoutines() {}
void UIBookInfo::IsolateOfferWindowToMainMenu() {}
void UIBookInfo::CreateHardOffersUI_IfNeeds() {}
void UIBookInfo::DestroyHardOffersUI_IfNeeds() {}
void UIBookInfo::CheckHardOffersUIAfterBookOpening() {}
void UIBookInfo::Update(float) {
    (void)GC;
}
} // namespace fablewick
