#include "core/GameController.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {
namespace {

using LaunchWindows = PhoneJourney;
ON_EVERY_PHONE(LaunchWindows);

/// On a wide screen a window in the middle covered the title; each of the first start's windows sits below
/// it.
TEST_P(LaunchWindows, LeaveTheTitleInSight) {
    const std::pair<QString, QString> windows[] = {{"SocialPolicyWindow", "ContinueButton"},
                                                   {"SocialCodeWindow", "ContinueButton"},
                                                   {"GDPRWindow", "AcceptButton"},
                                                   {"ChooseFirstStoryWindow", ""}};
    const auto shown = [&] {
        return std::ranges::find_if(windows, [this](const auto& window) { return IsShown(window.first); });
    };
    // The consent window comes only without the social module's policy window.
    OpenPreferences()->SetInt("ShowPolicyNew", 1);
    Launch();
    QStringList seen;
    for (QString onward = "?"; !onward.isEmpty();) {
        WaitUntil("a window of the first start", [&] { return shown() != std::end(windows); });
        const QString window = shown()->first;
        onward = shown()->second;
        Screenshot("first-start-" + window);
        const QRectF frame = OnScreen(WaitFor(window + "/Window"));
        EXPECT_GT(frame.top(), OnScreen(WaitFor("Tagline")).bottom()) << window.toStdString();
        EXPECT_LE(frame.bottom(), platform().stage.height()) << window.toStdString();
        seen += window;
        if (!onward.isEmpty())
            Tap(window + u'/' + onward);
    }
    EXPECT_THAT(seen, testing::Contains("SocialCodeWindow"));
}

} // namespace
} // namespace fablewick
