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
    void EndRefresh(bool answered);
    void ShowCodeError(const QString& messageKey);

    static constexpr float RefreshTimeout = 10;
    static constexpr float RefreshTurnsPerSecond = 1;
    static constexpr float UpdatedNoteSeconds = 2.5F;
    RoutineHandle refreshing_;
    RoutineHandle refreshEnd_;
    RoutineHandle noteEnd_;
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
