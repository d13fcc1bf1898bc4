#pragma once

#include "social/windows/SocialWindow.h"

namespace fablewick {

/// Asks for agreement to the policy, before the application goes to the network.
class Social_WelcomeUI_Policy : public SocialWindow {
    Q_OBJECT

public:
    using SocialWindow::SocialWindow;

    void Init(Action callback) { policyAcceptCallback = std::move(callback); }
    Q_INVOKABLE void Continue();
    Q_INVOKABLE void Quit();

private:
    Action policyAcceptCallback;
};

/// Lets a new player enter the code of the friend who invited them.
class Social_WelcomeUI_Code : public SocialWindow {
    Q_OBJECT

public:
    using SocialWindow::SocialWindow;

    void Init(Action onClose);
    Q_INVOKABLE void Submit();
    /// Sends a code that was typed but not sent; otherwise closes.
    Q_INVOKABLE void Continue();

private:
    void ShowCodeEntry();
    void OnError(const QString& messageKey);
    void OnSuccess(const Inviter& inviter);

    Action callback;
};

class Social_WelcomeUI : public Social_WelcomeUI_Code {
public:
    using Social_WelcomeUI_Code::Social_WelcomeUI_Code;

protected:
    void Awake() override { Show({"PolicyButton"}); }
};

} // namespace fablewick
