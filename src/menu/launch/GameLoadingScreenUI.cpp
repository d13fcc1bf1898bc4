/*
 * Drives the launch screen and the two windows that belong to it, for consent and for the choice
 * of a first story. Open fits the picture, empties the fill line and sets the opened flag; Close
 * slides the panels and clears that flag when the slide ends. Opening either window hides the
 * progress block. The player's answers are passed on to GameController.
 */
#include "menu/launch/GameLoadingScreenUI.h"

#include "core/GameController.h"
#include "core/texts/LocalizController.h"
#include "core/widgets/AnimHelper.h"
#include "core/widgets/KeepsClear.h"
#include "platform/Platform.h"

namespace fablewick {
namespace {

/// The picture is drawn to fill a 3:4 screen, and grows to fill a taller one.
constexpr qreal DrawnAspect = 1.3333334;
constexpr qreal PanelTravel = 400;

} // namespace

void GameLoadingScreenUI::Open() {
    Adapt();
    RootGO.Show();
    KeepsClear::Mark(&RootGO.Part("Tagline"));
    SetLoadingLevel(0);
    isOpenedState = true;
}

void GameLoadingScreenUI::Adapt() {
    // Aspect is height over width: a 9:16 screen gives 1.778 / 1.333, so the picture grows by a
    // third, while a 3:4 one keeps scale 1.
    RootGO.Part("Picture").SetScale(GC.platform.stage.Aspect() / DrawnAspect);
}

void GameLoadingScreenUI::Close() {
    ShowProgress(false);
    Node* TopPanel = &RootGO.Part("TopPanel");
    Node* BottomPanel = &RootGO.Part("BottomPanel");
    // The start positions are captured by value, and each step is an offset from them, so the
    // shifts do not add up. At progress 0.5 the cubic ease gives 0.125, which is 50 units.
    const auto slide = [=, top = TopPanel->LocalPosition(),
                        bottom = BottomPanel->LocalPosition()](float progress) {
        const QPointF shift(0, PanelTravel * Ease::InCubic(progress));
        TopPanel->SetLocalPosition(top + shift);
        BottomPanel->SetLocalPosition(bottom - shift);
    };
    // The flag stays true during the slide, which keeps the back key blocked until the screen is
    // hidden.
    StartRoutine(AnimHelper::PlanAnimCombination({{slide, 0, 0.1f}}, [this] {
        isOpenedState = false;
        RootGO.Hide();
    }));
}

void GameLoadingScreenUI::SetLoadingLevel(float level) {
    RootGO.Part<Picture>("FillLine").SetFillAmount(level);
}

void GameLoadingScreenUI::ShowProgress(bool shown) {
    RootGO.Part("ProgressBlock").SetActive(shown);
}

void GameLoadingScreenUI::OpenGDPRWindow() {
    ShowProgress(false);
    const bool foreign = LocalizController::IsForeignModeActive();
    GDPRWindow.Part("Russian").SetActive(!foreign);
    GDPRWindow.Part("English").SetActive(foreign);
    GDPRWindow.Show();
}

void GameLoadingScreenUI::CloseGDPRWindow() {
    ShowProgress(true);
    GDPRWindow.Hide();
}

void GameLoadingScreenUI::AcceptGDPRWindow() {
    GC.AcceptGDPRWindow();
}

void GameLoadingScreenUI::OpenGDPRPage() {
    GC.platform.device.OpenUrl(GC.platform.settings.Text("links.privacy"));
}

void GameLoadingScreenUI::OpenChooseFirstStoryWindow() {
    ShowProgress(false);
    ChooseFirstStoryWindow.Show();
}

void GameLoadingScreenUI::CloseChooseFirstStoryWindow() {
    ChooseFirstStoryWindow.Hide();
}

void GameLoadingScreenUI::ChooseFirstStoryHandler(int choice) {
    GC.ChooseFirstStoryHandler(choice);
}

} // namespace fablewick
