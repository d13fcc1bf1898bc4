/*
 * Drives message windows by tapping their buttons in a test scene and watches which callbacks run.
 * The retry test keeps the callbacks of each internet check in a list, so that it decides itself
 * when a check ends and how.
 */
#include "menu/windows/MessageWindows.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "platform/scene/Button.h"
#include "tests/support/SceneTest.h"

namespace fablewick {
namespace {

class MessageWindows : public SceneTest {
protected:
    MessageWindows() { LocalizController::LoadLanguage("en"); }

    bool locked = false;
};

TEST_F(MessageWindows, ARequiredActionRunsHoweverTheWindowGoes) {
    InformationWindow window(locked);
    const Action ways[] = {
        [&] { Tap("CloseButtonBig"); },
        [&] { Tap("CloseButton"); },
        [&] { window.Open("Another", {}, {}, CloseAction::Optional); },
    };
    for (const CloseAction need : {CloseAction::Optional, CloseAction::Required}) {
        for (const Action& leave : ways) {
            int runs = 0;
            window.Open(
                "Text", {}, [&] { ++runs; }, need);
            leave();
            // Opening and closing one more window shows that the earlier action is neither run
            // late nor run twice.
            window.Open("Later", {}, {}, CloseAction::Optional);
            Tap("CloseButtonBig");
            // The array decays to its first element, so the comparison picks out the big button:
            // an optional action runs for that way alone, a required one for all three.
            EXPECT_EQ(runs, need == CloseAction::Required || &leave == ways ? 1 : 0);
            EXPECT_FALSE(locked);
        }
    }
}

TEST_F(MessageWindows, TheRetryChecksOnceAtATimeUntilTheInternetIsThere) {
    std::vector<std::pair<Action, Action>> checks;
    NoInternetWindow window(locked,
                            [&](Action success, Action failure) { checks.emplace_back(success, failure); });
    const auto checking = [this] { return !Get<Button>("Button").IsInteractable(); };
    int connected = 0;
    window.Open([&](bool) { ++connected; });

    Tap("Button");
    EXPECT_TRUE(checking()) << "the button waits for the check";
    // Called directly, the handler bypasses the disabled button, so it must itself refuse a second
    // check.
    window.TryInternetAgainHandler();
    ASSERT_EQ(checks.size(), 1u);
    checks[0].second();
    // A refused connection answers at once, and the tap still shows that it was checked.
    Wait(0.9);
    EXPECT_EQ(Text("Window/Text"), Localiz::G("NoConnectionLoadingText"));
    EXPECT_TRUE(checking());
    window.TryInternetAgainHandler();
    EXPECT_EQ(checks.size(), 1u);
    // That makes 1.1 seconds since the failure: the loading text has to go between 0.9 and 1.1.
    Wait(0.2);
    EXPECT_EQ(Text("Window/Text"), Localiz::G("NoConnectionText"));
    EXPECT_FALSE(checking());

    Tap("Button");
    Wait(2);
    checks.at(1).first();
    EXPECT_EQ(connected, 1) << "a slow check answers as soon as it ends";
    EXPECT_FALSE(IsShown("NetworkErrorWindow"));
}

} // namespace
} // namespace fablewick
