#pragma once

#include "core/widgets/View.h"
#include "platform/loop/Component.h"

namespace fablewick {

/// The two button texts of the ask window; an empty one means "Yes" or "No".
struct AskButtons {
    QString confirm;
    QString cancel;
};

/// Whether the program can go on without the action of an information window.
enum class CloseAction {
    Optional, ///< It runs only by the big button.
    Required, ///< It runs however the window is closed or replaced.
};

// Each window sets the menu's back-key lock while it is open. There is one of each: opening it again
// replaces its texts and its callback.

class InformationWindow : public Component {
    Q_OBJECT

public:
    explicit InformationWindow(bool& backKeyLock) : backKeyLock_(backKeyLock) {}

    /// The text is rich text.
    void Open(const QString& text, const QString& closeText, Action onClose, CloseAction need);
    Q_INVOKABLE void CloseInformationWindowByBigButton();
    Q_INVOKABLE void CloseInformationWindowBySmallButton();

private:
    void Close();
    /// Empties the slot, and gives the action back only when it must still run.
    Action TakeRequiredAction();

    bool& backKeyLock_;
    View InformationWindowRoot{"InformationWindow", Layer::Windows, this};
    Action CloseInformationWindowHandler;
    CloseAction need_ = CloseAction::Optional;
};

class AskWindow : public Component {
    Q_OBJECT

public:
    explicit AskWindow(bool& backKeyLock) : backKeyLock_(backKeyLock) {}

    void Open(const QString& text, Callback<bool> onAnswer, const AskButtons& buttons);
    Q_INVOKABLE void AskWindowYesHandler() { Answer(true); }
    Q_INVOKABLE void AskWindowNoHandler() { Answer(false); }

private:
    void Answer(bool yes);

    bool& backKeyLock_;
    View AskWindowRoot{"AskWindow", Layer::Windows, this};
    Callback<bool> AskWindowHandler;
};

class NoInternetWindow : public Component {
    Q_OBJECT

public:
    /// Checks the internet, and calls one of the two actions.
    using InternetCheck = Callback<Action, Action>;

    NoInternetWindow(bool& backKeyLock, InternetCheck check)
        : backKeyLock_(backKeyLock), check_(std::move(check)) {}

    /// With a callback the button tries again until the internet is there; without one it only closes.
    void Open(Callback<bool> onConnected);
    void Close();
    Q_INVOKABLE void TryInternetAgainHandler();

private:
    bool NoInternetWindowRepeatMode() const { return TryConnectionAgainHandler != nullptr; }
    void Answer(bool connected);
    void OnConnected();
    void OnStillOffline();
    void ShowChecking(bool checking);

    bool& backKeyLock_;
    InternetCheck check_;
    View NetworkErrorWindow{"NetworkErrorWindow", Layer::Windows, this};
    Callback<bool> TryConnectionAgainHandler;
    bool DuringCheckingInternetConnection = false;
    double checkStarted_ = 0;
};

} // namespace fablewick
