#include "reader/UIController.h"
#include "platform/scene/Node.h"

namespace fablewick {
UIController::~UIController() = default;
Status UIController::BuildUI(const QString&) {
    return {};
}
void UIController::ShowDialogueFragment(const QString&, const AJMetaCharacterData&, EChEmotion,
                                        const QString&, bool) {}
void UIController::ChangleLocation(const QString&) {}
void UIController::BuildDialogEntries(std::shared_ptr<DialogChoice>) {}
void UIController::ClearDialogEntries() {}
void UIController::UpdateTimer(int) {}
void UIController::SetCurrenciesValue(const std::vector<int>&) {}
void UIController::ShowIncreaseResourcesBlock(int, int) {}
void UIController::ShowAdditionalInfo(const QString&) {}
void UIController::ShowConsequencesBlock() {}
void UIController::HideConsequencesBlock() {}
void UIController::OpenTypeNameWindow() {}
void UIController::ConfirmNameHandler() {}
void UIController::Update(float) {
    (void)GC;
}
} // namespace fablewick
