/*
 * Runs three windows that wait for the player: a message, a question and a connection warning.
 * Each keeps a callback when it opens and raises backKeyLock_ while it shows. Closing lowers the
 * lock and hides the window before a callback runs, so the callback can open the same window
 * again.
 */
#include "menu/windows/MessageWindows.h"

#include "core/sound/SoundC.h"
#include "core/texts/Localiz.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Button.h"

namespace fablewick {
namespace {

// A refused connection fails within a frame; a retry that answered at once would look like a dead button.
constexpr double ShortestVisibleCheck = 1.0;

QString TextOr(const QString& text, const QString& key) {
    return text.isEmpty() ? Localiz::G(key) : text;
}

} // namespace

void InformationWindow::Open(const QString& text, const QString& closeText, Action onClose,
                             CloseAction need) {
    // Taken before the handler and need_ are overwritten, and run last, when the new message is
    // complete: if that action opens another message in turn, this one's required action is kept
    // too.
    const Action replaced = TakeRequiredAction();
    backKeyLock_ = true;
    InformationWindowRoot.SetText("Text", text);
    InformationWindowRoot.SetText("CloseButtonBig/Text", TextOr(closeText, "InformationWindowClose"));
    InformationWindowRoot.Show();
    CloseInformationWindowHandler = std::move(onClose);
    need_ = need;
    Run(replaced);
}

void InformationWindow::CloseInformationWindowByBigButton() {
    SoundC::Play(GameSoundE::M_DefaultClick);
    Close();
    RunOnce(CloseInformationWindowHandler);
}

void InformationWindow::CloseInformationWindowBySmallButton() {
    SoundC::Play(GameSoundE::M_CloseOrReturnClick);
    Close();
    // An optional action is dropped here, while a required one still runs.
    Run(TakeRequiredAction());
}

void InformationWindow::Close() {
    backKeyLock_ = false;
    InformationWindowRoot.Hide();
}

// Empties the handler in either case, so that no action runs twice.
Action InformationWindow::TakeRequiredAction() {
    Action action = std::exchange(CloseInformationWindowHandler, nullptr);
    return need_ == CloseAction::Required ? action : nullptr;
}

void AskWindow::Open(const QString& text, Callback<bool> onAnswer, const AskButtons& buttons) {
    backKeyLock_ = true;
    AskWindowRoot.SetText("Text", text);
    AskWindowRoot.SetText("ConfirmButton/Text", TextOr(buttons.confirm, "AskWindowYesButton"));
    AskWindowRoot.SetText("CancelButton/Text", TextOr(buttons.cancel, "AskWindowNoButton"));
    AskWindowRoot.Show();
    AskWindowHandler = std::move(onAnswer);
}

void AskWindow::Answer(bool yes) {
    backKeyLock_ = false;
    AskWindowRoot.Hide();
    // The answer goes out last, since lowering the lock afterwards would undo that of a question
    // opened by the handler.
    RunOnce(AskWindowHandler, yes);
}

void NoInternetWindow::Open(Callback<bool> onConnected) {
    backKeyLock_ = true;
    TryConnectionAgainHandler = std::move(onConnected);
    NetworkErrorWindow.SetText("Text", Localiz::G("NoConnectionText"));
    NetworkErrorWindow.SetText(
        "Button/Text",
        Localiz::G(NoInternetWindowRepeatMode() ? "NoConnectionButtonRepeat" : "NoConnectionButtonClose"));
    NetworkErrorWindow.Show();
}

// Drops the handler unheard: whoever waits for a connection gets no call.
void NoInternetWindow::Close() {
    backKeyLock_ = false;
    NetworkErrorWindow.Hide();
    TryConnectionAgainHandler = nullptr;
}

void NoInternetWindow::TryInternetAgainHandler() {
    SoundC::Play(GameSoundE::M_DefaultClick);
    if (!NoInternetWindowRepeatMode())
        return Close();
    // A press during a running check is swallowed; Answer lowers the flag.
    if (std::exchange(DuringCheckingInternetConnection, true))
        return;
    ShowChecking(true);
    checkStarted_ = FrameLoop::Current().Time();
    check_(Bind(this, [this] { Answer(true); }), Bind(this, [this] { Answer(false); }));
}

void NoInternetWindow::Answer(bool connected) {
    // A check that ends after 0.1 seconds comes back here 0.9 seconds later, and one of 1.5
    // seconds goes on at once. The flag stays up meanwhile, so no second check can start.
    const double left = ShortestVisibleCheck - (FrameLoop::Current().Time() - checkStarted_);
    if (left > 0)
        return void(After(left, [this, connected] { Answer(connected); }));
    DuringCheckingInternetConnection = false;
    ShowChecking(false);
    connected ? OnConnected() : OnStillOffline();
}

void NoInternetWindow::OnConnected() {
    // Closed first, so that a window which the handler opens keeps its lock and its callback.
    const Callback<bool> handler = TryConnectionAgainHandler;
    // Close clears the stored handler, hence the copy.
    Close();
    Run(handler, true);
}

// The window says that it checks and dims its button; a spinner in the middle of the screen would cover its
// title.
void NoInternetWindow::ShowChecking(bool checking) {
    // The end of a check does not restore the text: OnStillOffline does that, and OnConnected
    // closes the window.
    if (checking)
        NetworkErrorWindow.SetText("Text", Localiz::G("NoConnectionLoadingText"));
    NetworkErrorWindow.Part<Button>("Button").SetInteractable(!checking);
}

// The window and its handler stay, so the player can try again.
void NoInternetWindow::OnStillOffline() {
    NetworkErrorWindow.SetText("Text", Localiz::G("NoConnectionText"));
}

} // namespace fablewick
