#pragma once

#include "social/windows/SocialWindow.h"

namespace fablewick {

/// The player's page: who they are, the offers of VIP and of the community, and the friends they invited.
class Social_ProfileUI : public SocialWindow {
    Q_OBJECT

public:
    using SocialWindow::SocialWindow;

    /// Fills the window, anew each time. The callback runs a frame later.
    void Init(Action callback = {});

    Q_INVOKABLE void OpenVIP();
    Q_INVOKABLE void Join();
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void Copy();
    Q_INVOKABLE void Share();
    Q_INVOKABLE void Submit();

protected:
    void Awake() override { UpperCaseCode(); }

private:
    void OnVIPActivated(bool vip);
    void UpdateTable();
    void ShowCodeError(const QString& messageKey);
};

/// One invited player in the profile's table.
class Social_UIElement_TableRow : public NodeComponent {
public:
    void Init(const Social_ReferralsData& referral);
};

/// Shows who invited the player, and the reward for entering the code.
class Social_ProfileReward : public SocialWindow {
public:
    using SocialWindow::SocialWindow;

    static void Open(Social_Module& module, const Inviter& inviter);
};

} // namespace fablewick
