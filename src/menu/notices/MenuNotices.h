/*
 * Gathers small windows whose buttons come back as Q_INVOKABLE calls on the same component.
 * Opening and closing are separate calls, and for the modal windows they must come in pairs,
 * because they also hold and release the menu's escape handler. The two notification answers meet
 * in one private method, and the two social pages in another.
 */
#pragma once

#include "core/widgets/View.h"
#include "platform/loop/Component.h"

namespace fablewick {

class GameController;

/// The one-purpose windows that ask or tell the player something once.
class MenuNotices : public Component {
    Q_OBJECT

public:
    explicit MenuNotices(GameController& gc) : GC(gc) {}

    void ShowSocialNetworksWindow() { OpenModal(SocialWindow()); }
    Q_INVOKABLE void HideSocialNetworksWindow() { CloseModal(SocialWindow()); }
    Q_INVOKABLE void OpenVKPageFromRewardWindow();
    Q_INVOKABLE void OpenFBPageFromRewardWindow();

    /// It comes at start-up, so it waits for any window that is in front.
    void OpenVIPChangesWindowGO();
    Q_INVOKABLE void CloseVIPChangesWindowGO();

    // It has no View below, because the question is shown in the menu's own ask window.
    void OpenRateAndroidWindow();

    void OpeniOSAskNotificationsWindow(const QString& text);
    void CloseiOSAskNotificationsWindow() { CloseModal(AskiOSNotificationsWindowRoot); }
    Q_INVOKABLE void iOSAskNotificationConfirmHandler() { AnswerAboutNotifications(true); }
    Q_INVOKABLE void iOSAskNotificationCancelHandler() { AnswerAboutNotifications(false); }

    void OpenAskGenderWindow(bool withNotice);
    void CloseAskGenderWindow() { CloseModal(AskGenderWindow); }
    Q_INVOKABLE void ChooseGender(const QString& answer);

private:
    // The Russian or the foreign version of the social window, for showing and hiding alike.
    View& SocialWindow();
    void RewardSoon();
    void AnswerAboutNotifications(bool allowed);
    // Showing a window directly would leave the escape handler active behind it.
    void OpenModal(View& window);
    void CloseModal(View& window);

    GameController& GC;
    View AskGenderWindow{"AskGenderWindow", Layer::Notices, this};
    View SocialNetworksWindowGO{"SocialNetworksWindow", Layer::Notices, this};
    View SocialNetworksEngWindowGO{"SocialNetworksEngWindow", Layer::Notices, this};
    View AskiOSNotificationsWindowRoot{"AskiOSNotificationsWindow", Layer::Notices, this};
    View VIPChangesWindowRTF{"VIPChangesWindow", Layer::Notices, this};
};

} // namespace fablewick
