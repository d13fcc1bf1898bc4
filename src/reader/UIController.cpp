/*
 * Passes the book controller's calls on to the screen of the current book, and keeps the countdown
 * of the consequences block and the name window itself. Init must have set DC before BuildUI runs.
 * The forwarding calls need a screen that BuildUI has built, except ClearDialogEntries and
 * SetCurrenciesValue, which do nothing while BookUI is null.
 */
#include "reader/UIController.h"

#include "core/GameController.h"
#include "core/widgets/Layers.h"
#include "platform/Platform.h"
#include "platform/scene/InputField.h"
#include "reader/UIBookInfo.h"
#include "reader/screen/ReaderContext.h"
#include "story/BookController.h"
#include "story/packages/BundlesController.h"

namespace fablewick {
namespace {

Result<Node*> BuildTemplate(Stage& stage, const BundlesController& content) {
    Node& canvas = CanvasOf(Layer::Reader);
    if (content.IsUIStandartized())
        return stage.Instantiate("UI/StandartUI", canvas);
    // A packaged template comes out of the UI bundle, which is dereferenced below, so a null
    // bundle ends here as an error. A book with the standard UI has returned before this and needs
    // no bundle.
    if (!content.GetUIBundle())
        return Error{"The book's base resources are not loaded"};
    return LoadPackagedTemplate(content.GetUITemplate(), *content.GetUIBundle(), canvas);
}

} // namespace

UIController::~UIController() = default;

Status UIController::BuildUI(const QString& bookId) {
    // BookUI stays null from here until the new screen is ready, so a failure below leaves no
    // pointer to the destroyed screen.
    if (UIBookInfo* old = std::exchange(BookUI, nullptr)) {
        old->Destroy();
        old->Host().Destroy();
    }
    // A countdown left over from the old screen would otherwise run out in Update and reach
    // HideConsequencesBlock with BookUI null after a failed build.
    ConsequencesTimer = 0;

    const Result<Node*> root = BuildTemplate(GC.platform.stage, *DC->BC);
    if (!root)
        return root.Failure();
    auto* screen = (*root)->AddComponent<UIBookInfo>(GC);
    // On failure the whole instantiated tree goes, so that no half-built screen stays on the
    // canvas.
    if (Status usable = screen->Init(bookId, *DC, DC->BC->IsUIStandartized()); !usable) {
        (*root)->Destroy();
        return usable;
    }
    BookUI = screen;
    ClearDialogEntries();
    return {};
}

void UIController::ShowDialogueFragment(const QString& displayName, const AJMetaCharacterData& speaker,
                                        EChEmotion emotion, const QString& text, bool choice) {
    BookUI->ShowDialogueFragment(displayName, speaker, emotion, text, choice);
}
void UIController::ChangleLocation(const QString& locationId) {
    BookUI->ChangleLocation(locationId, false);
}
void UIController::BuildDialogEntries(std::shared_ptr<const DialogChoice> choice) {
    BookUI->BuildDialogEntries(std::move(choice));
}
void UIController::ClearDialogEntries() {
    if (BookUI)
        BookUI->ClearDialogEntries();
}
void UIController::UpdateTimer(int seconds) {
    BookUI->UpdateTimer(seconds);
}
void UIController::SetCurrenciesValue(const std::vector<int>& values) {
    if (BookUI)
        BookUI->SetCurrenciesValue(values);
}
void UIController::ShowIncreaseResourcesBlock(int resourceIndex, int change) {
    BookUI->ShowIncreaseResourcesBlock(resourceIndex, change);
}
void UIController::ShowAdditionalInfo(const QString& text) {
    BookUI->ShowNotification(text);
}
void UIController::ShowConsequencesBlock() {
    BookUI->ShowConsequencesBlock();
    // Showing the block again restarts the countdown at 5; it does not add to what is left.
    ConsequencesTimer = 5;
}
void UIController::HideConsequencesBlock() {
    ConsequencesTimer = 0;
    BookUI->HideConsequencesBlock();
}
void UIController::Update(float deltaTime) {
    // The first test keeps a stopped countdown, which is 0, from firing on every frame. With steps
    // of 2, 5 goes to 3, 1 and -1, and the hide then sets it back to 0.
    if (ConsequencesTimer > 0 && (ConsequencesTimer -= deltaTime) <= 0)
        HideConsequencesBlock();
}
void UIController::OpenTypeNameWindow() {
    // The window is made once and then only switched on and off. The QPointer turns null if the
    // node is destroyed, and the next call makes a new one.
    if (!TypeNameWindowGO)
        TypeNameWindowGO =
            GC.platform.stage.Instantiate("UI/TypeNameWindow", CanvasOf(Layer::ReaderOverlay), this);
    TypeNameWindowGO->SetActive(true);
}
void UIController::ConfirmNameHandler() {
    DC->SavePlayerName(TypeNameWindowGO->Require<InputField>("TypeNameInput")->Text());
    TypeNameWindowGO->SetActive(false);
    DC->UpdatePlayerName();
}

} // namespace fablewick
