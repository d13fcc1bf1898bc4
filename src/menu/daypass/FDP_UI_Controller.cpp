/*
 * Shows the remaining time of the day pass in the welcome window, the chapter-end window and the
 * main menu's book frames. Each place registers its labels in one shared list, which Update
 * rewrites about once a second while the pass is active. When the pass ends, Update empties the
 * list and takes all three places off the screen.
 */
#include "menu/daypass/FDP_UI_Controller.h"

#include "core/analytics/EngagementController.h"
#include "core/texts/Localiz.h"
#include "platform/scene/Stage.h"

namespace fablewick {

void FDP_UI_Controller::Init(EngagementController& engagement) {
    EngagementC = &engagement;
    Timers.clear();
}

void FDP_UI_Controller::OpenWelcomeFDPWindow(const Sprite& cover, const QString& bookName) {
    WelcomeFDPWindow.Part<Picture>("BookCover").SetSprite(cover);
    WelcomeFDPWindow.SetText("Text", Localiz::G("FDP_W_Text", {bookName}));
    RegisterTimer({&WelcomeFDPWindow.Part<Label>("TimerNumber"), true});
    RegisterTimer({&WelcomeFDPWindow.Part<Label>("TimerText"), false});
    // The day pass begins by the clock, whatever is on the screen.
    Stage::Current().Windows().InTurn(this, [this] { WelcomeFDPWindow.Show(); });
}

void FDP_UI_Controller::CloseWelcomeFDPWindow() {
    WelcomeFDPWindow.Hide();
}

Node* FDP_UI_Controller::CreateFDPEndChapterWindow(Node& root) {
    // Removing the earlier window first keeps at most one alive, since only one pointer is held.
    DestroyFDPEndChapterWindow();
    EndChapterFDPWindowGO = Stage::Current().Instantiate("UI/FDP_EncChapterWindow", root);
    RegisterTimer({EndChapterFDPWindowGO->Require<Label>("TimerNumber"), true});
    return EndChapterFDPWindowGO;
}

void FDP_UI_Controller::DestroyFDPEndChapterWindow() {
    if (Node* notice = std::exchange(EndChapterFDPWindowGO, nullptr))
        notice->Destroy();
}

// Forgets the frames without hiding them; HideFDPBookCoverInMainMenu does the reverse and keeps
// the list.
void FDP_UI_Controller::ClearFDPBookCoversListInMainMenu() {
    MainMenuFDPFramesGOs.clear();
}

void FDP_UI_Controller::RegisterFDPBookCoverInMainMenu(Node& frame) {
    frame.SetActive(true);
    RegisterTimer({frame.Require<Label>("TimerText"), false});
    MainMenuFDPFramesGOs.emplace_back(&frame);
}

void FDP_UI_Controller::HideFDPBookCoverInMainMenu() {
    for (Node* frame : MainMenuFDPFramesGOs) {
        if (frame)
            frame->SetActive(false);
    }
}

void FDP_UI_Controller::RegisterTimer(const FDP_UITimer& timer) {
    timer.Label->SetText({});
    Timers.push_back(timer);
    // Zero makes the next Update refresh at once during an active pass, so the emptied label does
    // not stay blank for up to a second.
    FDPUpdateTimersTimer = 0;
}

void FDP_UI_Controller::Update(float deltaTime) {
    if (!EngagementC)
        return;
    // Reading the flag also clears it, so the clean-up runs once for each end of the pass.
    if (std::exchange(FDPisOver, false)) {
        Timers.clear();
        DestroyFDPEndChapterWindow();
        CloseWelcomeFDPWindow();
        return HideFDPBookCoverInMainMenu();
    }
    FDPUpdateTimersTimer -= deltaTime;
    // The wait keeps running down while no pass is active, so the labels fill promptly when one
    // begins.
    if (!EngagementC->IsFDPActive() || FDPUpdateTimersTimer > 0)
        return;
    FDPUpdateTimersTimer = 1;
    // Labels that are gone read as null and must leave the list before the loop below dereferences
    // the rest.
    std::erase_if(Timers, [](const FDP_UITimer& timer) { return !timer.Label; });
    const int seconds = EngagementC->GetFDPTimer();
    for (const FDP_UITimer& timer : Timers)
        timer.Label->SetText(timer.NumberType ? Localiz::TimeGiftCalendar(float(seconds), false)
                                              : Localiz::FDPTextTimer(seconds));
}

} // namespace fablewick
