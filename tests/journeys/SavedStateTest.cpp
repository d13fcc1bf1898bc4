/*
 * Puts the saved progress through damaged files, a full disk, extreme balances, a reset, a move to
 * another install and copies from the cloud, and compares what is in memory, on disk and on
 * screen. The usual path is to prepare or launch with an edited state, act through State(), then
 * read the result back with SavedState() or SavedDocument(). Launches within a test share what
 * lies under dataFolder, so a later one finds what an earlier one left there.
 */
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "core/state/model/SaveDocument.h"
#include "core/texts/Localiz.h"
#include "menu/MenuUIController.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "tests/support/journey/Journey.h"

#include <QDir>
#include <QFile>

namespace fablewick {
namespace {

using testing::ElementsAre;

class SavedProgress : public Journey {
protected:
    SaveLoadSystem& State() const { return *GC().DataC; }
};

/// Those that tell the player of the disk, in every language.
using SavedProgressScreens = OnPhones<SavedProgress>;
ON_PHONES(SavedProgressScreens, Phones[0]);

TEST_F(SavedProgress, AnUnreadableDocumentIsKeptAsideAndThePlayerStartsAfresh) {
    // The first document is cut off in the middle; the second is well-formed JSON, yet lacks parts
    // such as KeysData. Neither may be used, so the balance is 30 and not the 900 of the second.
    const QByteArray documents[] = {R"({"KeysData": {}, "Curr)", R"({"Currencies": {"Diamonds": 900}})"};
    for (const QByteArray& document : documents) {
        PrepareReturningPlayer();
        OpenPreferences()->SetString("Data", document);
        LaunchAsNewPlayer();
        EXPECT_EQ(State().Diamonds, 30);
    }
    EXPECT_EQ(OpenPreferences()->GetString("DataUnreadable"), documents[0]);
    // The second document takes a name of its own, so that the one set aside in the first pass is
    // not overwritten.
    EXPECT_EQ(OpenPreferences()->GetString("DataUnreadable2"), documents[1]);
    EXPECT_EQ(OpenPreferences()->GetInt("GDPRAccepted"), 1);
}

TEST_P(SavedProgressScreens, ADamagedFileIsToldOfKeptAsideAndTheCloudCopyBringsTheProgressBack) {
    arguments = {"--set=cloud.folder=" + TemporaryPath("cloud")};
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        state.Stats.TotalChaptersCount = 2;
        state.Currencies.Diamonds = 77;
    });
    platform().loop.Tick(61);
    State().Save();
    WaitUntil("the cloud has a copy",
              [this] { return QFile::exists(TemporaryPath("cloud/saved-games/regularsave.json")); });
    // The game has to be gone before its file is overwritten, so that nothing it still writes can
    // undo the damage. The arguments stay set, so the next launch is given the same cloud folder.
    Quit();
    const QByteArray damaged = QByteArray(100'000, 'j');
    ASSERT_TRUE(WriteFile(TemporaryPath(dataFolder + "/preferences.db"), damaged));

    Launch();
    WaitUntil("the player is told", [this] { return IsShown("InformationWindow/Text"); });
    const QString told = Text("InformationWindow/Text");
    EXPECT_THAT(told, HasText(Localiz::G("DamagedFileText")));
    ExpectNobodysSex("InformationWindow/Text");
    Screenshot("damaged-file");
    Tap("InformationWindow/CloseButton");
    PassFirstLaunchWindows();
    WaitUntil("the copy is adopted", [this] { return State().Diamonds == 77; });
    WaitForStartUp();
    EXPECT_EQ(SavedState().Stats.TotalChaptersCount, 2);

    const QStringList kept = QDir(TemporaryPath(dataFolder)).entryList({"preferences.db.damaged-*"});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(told, Localiz::G("DamagedFileText")) << "the window says only what the player needs";
    EXPECT_EQ(*ReadFile(TemporaryPath(dataFolder + "/" + kept[0])), damaged);
}

// The table reads, so the file opens; its index does not, so the first save fails on it.
TEST_F(SavedProgress, AFileThatASaveFindsDamagedIsToldOfAndLosesNothing) {
    PrepareReturningPlayer([](SaveLoadData& state) { state.Currencies.Diamonds = 77; });
    const QString path = TemporaryPath(dataFolder + "/preferences.db");
    QByteArray bytes = *ReadFile(path);
    constexpr qsizetype Page = Database::LargestPageSize;
    // The damage must hit the third page and nothing else. The size check makes sure that the page
    // at offset 2 * Page is the last, and replacing it with as many bytes leaves the file's length
    // as it was.
    ASSERT_EQ(bytes.size(), 3 * Page);
    bytes.replace(2 * Page, Page, QByteArray(Page, '\xff'));
    ASSERT_TRUE(WriteFile(path, bytes));

    Launch();
    WaitForStartUp();
    WaitUntil("the player is told", [this] { return IsShown("InformationWindow/Text"); });
    EXPECT_THAT(Text("InformationWindow/Text"), HasText(Localiz::G("DamagedFileText")));
    Tap("InformationWindow/CloseButton");
    EXPECT_EQ(State().Diamonds, 77);
    State().ChangeCurrencies(1, 0, false);
    Quit();
    EXPECT_EQ(SavedState().Currencies.Diamonds, 78);
    const QStringList kept = QDir(TemporaryPath(dataFolder)).entryList({"preferences.db.damaged-*"});
    EXPECT_EQ(kept.size(), 3) << kept.join(u' ');
}

TEST_F(SavedProgress, ChangesMadeTogetherReachTheDiskTogether) {
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.Social_Data.userData.token = "top-secret"; });
    const QByteArray before = SavedDocument();
    // Both changes happen inside the callback, yet the document on disk must equal the earlier one
    // until it returns. Only then do 30 - 10 = 20 diamonds and the book appear there. The token
    // serves to show that it does not reach the log.
    EXPECT_TRUE(State().SaveTogether([&] {
        State().ChangeCurrencies(-10, -4, true);
        State().SetBookData("Verdane_1", State().GetBookData("Verdane_1"));
        EXPECT_EQ(SavedDocument(), before);
    }));
    EXPECT_EQ(SavedState().Currencies.Diamonds, 20);
    EXPECT_EQ(SavedState().Books.size(), 1u);
    EXPECT_FALSE(LogCapture::Contains("top-secret"));
}

TEST_F(SavedProgress, BalancesKeepWithinTheirBoundsWhateverChangesThem) {
    LaunchAsReturningPlayer();
    // 30 - 1000 gives -970, which is kept at 0. Adding INT_MAX to keys above zero goes past what
    // an int holds, and must end at the upper bound instead of wrapping round.
    State().ChangeCurrencies(-1000, INT_MAX, true);
    EXPECT_EQ(State().Diamonds, 0);
    EXPECT_EQ(State().Keys, Balances::Most);
    State().SetCurrencies(INT_MAX, INT_MIN);
    EXPECT_EQ(State().Diamonds, Balances::Most);
    EXPECT_EQ(State().Keys, 0);

    State().ChangeCurrencies(-5, 3, false);
    EXPECT_EQ(SavedState().Currencies.Diamonds, Balances::Most - 5);
    EXPECT_EQ(SavedState().Currencies.Keys, 3);
    EXPECT_EQ(Text("TopBlock/Diamonds/Value"), QString::number(Balances::Most - 5));
    EXPECT_TRUE(LogCapture::Contains("Diamonds would be -970, and are kept at 0"));
}

TEST_P(SavedProgressScreens, AFailedSaveIsReportedOnceAndMadeGoodByTheNext) {
    LaunchAsReturningPlayer();
    const QByteArray lastGood = SavedDocument();
    SetDiskFull(true);
    State().ChangeCurrencies(5, 0, false);
    EXPECT_EQ(Text("InformationWindow/Text"), Localiz::G("SaveFailedText"));
    Screenshot("save-failed");
    Tap("InformationWindow/CloseButton");
    // A second failure in a row returns false but opens no window; the two steps give one time to
    // show. The 5 diamonds stay in memory meanwhile, so the first save that works writes 30 + 5 =
    // 35.
    EXPECT_FALSE(State().Save());
    Step(2);
    EXPECT_FALSE(IsShown("InformationWindow"));
    EXPECT_EQ(SavedDocument(), lastGood);

    SetDiskFull(false);
    EXPECT_TRUE(State().Save());
    EXPECT_EQ(SavedState().Currencies.Diamonds, 35);
}

TEST_F(SavedProgress, PlayedTimeStillGrowsAfterWeeksOfReading) {
    // Two million seconds are about 23 days. Neighbouring floats are 0.125 apart there, so adding
    // a frame of 1/60 s straight to such a float would round back to the same value. The tolerance
    // of 0.2 leaves room for one step of 0.125.
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.Stats.PlayedTime = 2e6; });
    const float before = State().Data.Stats.PlayedTime;
    Wait(3);
    EXPECT_NEAR(State().Data.Stats.PlayedTime - before, 3, 0.2);
}

TEST_F(SavedProgress, TheRecentLineLeavesOutDatesAndFinishedBooks) {
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        state.RecentBooks = {"Harrowin_1", "Brivant_1", "Verdane_1"};
        state.Books.emplace_back(std::make_shared<BookLoadData>("Brivant_1"))->Finished = true;
    });
    // Verdane_1 is already in the list and moves to the front instead of appearing twice.
    // Brivant_1 drops out as finished and Selwyn_1 as a date, which leaves Verdane_1 and
    // Harrowin_1 in that order.
    State().AddThisBookToRecent("Verdane_1");
    State().AddThisBookToRecent("Selwyn_1");
    EXPECT_THAT(State().GetRecentBooks().Books, ElementsAre("Verdane_1", "Harrowin_1"));
}

TEST_F(SavedProgress, ClearingItKeepsWhatWasPaidForAndWhoThePlayerIs) {
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        state.VIPSubscriptionState = true;
        state.Currencies.Diamonds = 700;
        state.Stats.TotalChaptersCount = 9;
        state.Books = {std::make_shared<BookLoadData>("Verdane_1")};
        state.PremiumChoicesData = {{"Verdane_1", "root", 1}};
        state.Social_Data.userData.storiesPass = 2;
        state.Social_Data.userData.firstName = "Ada";
        state.CM_Data.readingStories = {{.storyId = 4}};
        state.HOM_Data.BuyedCount = 3;
    });
    State().ResetProgress();

    const SaveLoadData state = SavedState();
    EXPECT_TRUE(state.VIPSubscriptionState);
    EXPECT_EQ(state.Currencies.Diamonds, 700);
    EXPECT_EQ(state.PremiumChoicesData.size(), 1u);
    EXPECT_EQ(state.Social_Data.userData.firstName, "Ada");
    EXPECT_EQ(state.HOM_Data.CondifID, "None");
    EXPECT_TRUE(state.Books.empty() && state.CM_Data.readingStories.empty());
    // The three counters started at 9, 2 and 3, so one that was not cleared would show in the sum.
    EXPECT_EQ(state.Stats.TotalChaptersCount + state.Social_Data.userData.storiesPass +
                  state.HOM_Data.BuyedCount,
              0);
    EXPECT_FALSE(OpenPreferences()->HasKey("ShowPolicyNew"));
}

TEST_F(SavedProgress, MovesToAnotherBuildThroughTheClipboard) {
    arguments = {"--platform=ios"};
    EditCatalogue(
        [](ServerStoriesJSONData& catalogue) { catalogue.iOSMoveToAnotherBuildCryptEnabled = true; });
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        state.Currencies.Diamonds = 321;
        state.CM_Data.readingStories = {{.storyId = 4}};
    });
    State().CopyDataToNewBuild();
    const QString copied = platform().device.Clipboard();
    EXPECT_FALSE(copied.contains("Diamonds"));

    // A new folder makes the next launch an install without the earlier progress; the clipboard
    // text is what links the two.
    dataFolder = "new build";
    LaunchAsReturningPlayer();
    // Encrypted with the configured key but empty inside, so it is the content that gets refused.
    platform().device.SetClipboard(Crypt("{}", platform().settings.Integer("transfer.key")));
    State().PasteDataFromOldBuild();
    EXPECT_EQ(Text("InformationWindow/Text"), Localiz::G("PasteProgressFail"));
    Tap("InformationWindow/CloseButton");

    platform().device.SetClipboard(copied + u'\n');
    State().PasteDataFromOldBuild();
    EXPECT_EQ(Text("InformationWindow/Text"), Localiz::G("PasteProgressSuccess"));
    Tap("InformationWindow/CloseButton");
    EXPECT_TRUE(quitRequested);
    EXPECT_EQ(SavedState().Currencies.Diamonds, 321);
    EXPECT_EQ(SavedState().CM_Data.readingStories.size(), 1u);
    EXPECT_EQ(OpenPreferences()->GetString("iCloudBackup"), SavedDocument());
}

TEST_F(SavedProgress, ACloudCopyWinsOnlyWithMoreChaptersAndWaitsForALoadingBook) {
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.Stats.TotalChaptersCount = 10; });
    int settled = 0;
    // Offers a copy with the given chapter count and counts in settled how often the callback
    // runs, which must happen for refused copies too. The Keys of -1 check that an adopted copy is
    // brought within bounds, to 0.
    const auto offer = [&](int chapters) {
        const QString document =
            R"({"KeysData": {}, "Currencies": {"Diamonds": 77, "Keys": -1}, "Stats": {"TotalChaptersCount": %1}})";
        State().CloudSaveLoaded(document.arg(chapters).toUtf8(), [&] { ++settled; });
    };
    State().CloudSaveLoaded("{", [&] { ++settled; });
    offer(10);
    GC().MenuUI->ShowLoadingScreen("Verdane_1");
    // The broken copy and the one with 10 chapters are refused, as 10 is no more than the player's
    // own 10. This one has 11 but meets the loading screen, so settled stays at 2 and the balance
    // at 30 until the screen is hidden.
    offer(11);
    Step(3);
    EXPECT_EQ(settled, 2);
    EXPECT_EQ(State().Diamonds, 30);

    GC().MenuUI->HideLoadingScreen();
    Step(2);
    EXPECT_EQ(settled, 3);
    EXPECT_EQ(SavedState().Currencies.Diamonds, 77);
    EXPECT_EQ(SavedState().Currencies.Keys, 0);
    EXPECT_TRUE(SavedState().Social_Data.userData.oldPlayer);
}

} // namespace
} // namespace fablewick
