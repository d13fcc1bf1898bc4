/*
 * Walks through the windows that the whole game shares and checks their texts, buttons and the
 * back-key lock, with the phone as parameter. The catalogue request is stalled first, so the
 * consent, error, question and connection windows can be opened straight through the menu
 * controller while the launch screen stays up. Then the stall is lifted, a new player starts for
 * real, and the retry button is tried without and with a connection.
 */
#include "core/GameController.h"
#include "core/texts/Localiz.h"
#include "menu/MenuUIController.h"
#include "platform/scene/Button.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {
namespace {

using SharedScreens = PhoneJourney;
ON_EVERY_PHONE(SharedScreens);

TEST_P(SharedScreens, EveryWindowFitsAndAnswersToTouch) {
    input = Input::Touch;
    // Without a catalogue, start-up stays on the launch screen.
    server.web.Stall("stories.json");
    OpenPreferences()->SetInt("ShowPolicyNew", 1);
    Launch();
    WaitUntil("the catalogue is asked for", [this] { return !server.web.requests.isEmpty(); });
    MenuUIController& menu = *GC().MenuUI;
    menu.GameLoadingUI.SetLoadingLevel(0.7f);
    Screenshot("launch");

    menu.GameLoadingUI.OpenGDPRWindow();
    Screenshot("consent");
    Tap("GDPRWindow/PolicyButton");
    EXPECT_EQ(openedAddresses, QStringList{"https://fablewick.example/privacy"});
    Tap("GDPRWindow/AcceptButton");

    menu.OpenDowloadBundleError("HTTP 404 <b>Not Found</b>", {});
    Screenshot("download-error");
    EXPECT_THAT(Text("InformationWindow/Text"), HasText("\nHTTP 404 <b>Not Found</b>"));
    Tap("InformationWindow/CloseButton");

    // Empty until the callback runs, so a window that closes without answering fails the
    // comparison with false just as a wrong answer does.
    std::optional<bool> answer;
    menu.OpenAskWindow(Localiz::G("NeedInternetForThisActionText"), [&](bool yes) { answer = yes; });
    Screenshot("ask");
    EXPECT_TRUE(menu.LockEscapeHandlerState);
    Tap("AskWindow/CancelButton");
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(menu.LockEscapeHandlerState);

    menu.ShowInternetErrorWindow();
    Screenshot("no-internet");
    Tap("NetworkErrorWindow/Button");
    EXPECT_FALSE(IsShown("NetworkErrorWindow"));

    server.web.ClearRules();
    LaunchAsNewPlayer();
    Screenshot("first-story");
    Tap("FantasyButton");
    WaitUntilGone("LaunchScreen");

    // A refused connection fails within a frame, and a retry still shows that it checks.
    server.SetOnline(false);
    // The action is held back while offline. A final count of 1 shows that the failed retry
    // neither dropped it nor queued it twice.
    int runs = 0;
    GC().ActionThroughCheckingInternet([&] { ++runs; }, false);
    Tap("NetworkErrorWindow/Button");
    Wait(0.5);
    Screenshot("no-internet-checking");
    EXPECT_EQ(Text("NetworkErrorWindow/Text"), Localiz::G("NoConnectionLoadingText"));
    EXPECT_FALSE(Get<Button>("NetworkErrorWindow/Button").IsInteractable());
    WaitUntil("the check has ended",
              [this] { return Get<Button>("NetworkErrorWindow/Button").IsInteractable(); });
    EXPECT_EQ(Text("NetworkErrorWindow/Text"), Localiz::G("NoConnectionText"));
    server.SetOnline(true);
    Tap("NetworkErrorWindow/Button");
    WaitUntilGone("NetworkErrorWindow");
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace fablewick
