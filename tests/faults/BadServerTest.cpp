// Servers and disks that fail while the application starts or loads a chapter.

#include "core/net/TimersController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/widgets/Layers.h"
#include "menu/MenuUIController.h"
#include "platform/base/Format.h"
#include "platform/scene/Button.h"
#include "platform/scene/Label.h"
#include "platform/storage/Files.h"
#include "story/BookController.h"
#include "tests/faults/BadPeers.h"
#include "tests/faults/Seeds.h"
#include "tests/support/journey/ChatJourney.h"

namespace fablewick {
namespace {

const QString Book = "Verdane_1";
// Shortens the wait for a server that has gone quiet, so that the tests with stalled requests end
// soon.
const QStringList Impatient = {"--set=net.timeout=2"};

// One way for the web server to spoil an answer. The path says which request is hit, and the
// functions capture nothing, so plain pointers are enough.
struct Fault {
    const char* name;
    void (*apply)(ScriptedWeb& web, const QString& path);
};

// The faults range from an error status to answers that look like a success but are empty, of the
// wrong kind or cut short. The redirect leads back to its own address and so meets the same rule
// again without end.
const Fault Faults[] = {
    {"an error", [](ScriptedWeb& web, const QString& path) { web.Answer(path, "", 503); }},
    {"nothing", [](ScriptedWeb& web, const QString& path) { web.Answer(path, ""); }},
    {"a page", [](ScriptedWeb& web, const QString& path) { web.Answer(path, "<html>Sign in</html>"); }},
    {"half of it", [](ScriptedWeb& web, const QString& path) { web.Cut(path); }},
    {"endless redirects",
     [](ScriptedWeb& web, const QString& path) { web.Redirect(path, web.Address(path)); }},
};

// Begins with a player who has read the first chapter, so the next load is for the second. The
// helpers that expect a failure repair the server before they return, and a test can go straight
// on to its next fault.
class BadServer : public Journey {
public:
    BadServer() {
        arguments += WithoutAds;
        PrepareReturningPlayer([](SaveLoadData& state) { ReadUpTo(state, Book, 1); });
    }

    void Start(const QStringList& moreArguments = {}) {
        Launch(moreArguments);
        WaitForStartUp();
    }

    // Undoes both ways of breaking the server, the rules and the refusal to listen, whichever was
    // used.
    void Mend() {
        server.web.ClearRules();
        server.web.SetListening(true);
    }

    // The fault has to be in place before the call. The saved document is read before the launch
    // and compared byte for byte, since a failed start must not write anything, not even an equal
    // state in another form.
    void ExpectStartToFail(const QStringList& moreArguments = {}) {
        const QByteArray document = SavedDocument();
        Launch(moreArguments);
        Tap("InformationWindow/CloseButton");
        EXPECT_TRUE(quitRequested);
        EXPECT_EQ(SavedDocument(), document);
        Mend();
    }

    // Needs the menu on screen and leaves it there, so loads can fail one after another in the
    // same run of the application.
    void ExpectLoadToFail() {
        TapBook(Book);
        TapReadButton();
        EXPECT_THAT(Text("InformationWindow/Text"), HasText(Localiz::G("DownloadBundleErrorMsg")));
        Tap("InformationWindow/CloseButtonBig");
        WaitFor("StartScreen");
        Mend();
    }

    // Shows that the failures before it cost nothing. The balance comes from the saved state: had
    // a failed load kept a key, fewer than four would be left. The diamonds must not have been
    // touched either.
    void ExpectTheSecondChapterForOneKey() {
        OpenBook(Book);
        NextLine();
        EXPECT_EQ(GC().BookC->GetCurrentChapterN(), 2);
        EXPECT_EQ(SavedState().Currencies.Keys, 4);
        EXPECT_EQ(SavedState().Currencies.Diamonds, 30);
    }
};

const char* const StartUpSteps[] = {"stories.json", "verdane_1_preview", "newgenres"};
// The order is that of the download. The test that walks through the list relies on it, because a
// package can only be on the device once the steps before the current one have succeeded.
const char* const LoadSteps[] = {"_baseresources_", "_bin_", "_offers_", "_chapter1_", "_chapter2_"};

TEST_F(BadServer, AtEachStepOfStartUpIsReportedAndChangesNothing) {
    for (const char* step : StartUpSteps) {
        for (const Fault& fault : Faults) {
            SCOPED_TRACE(testing::Message() << step << " gives " << fault.name);
            fault.apply(server.web, step);
            ExpectStartToFail();
        }
    }
    // Now there is no answer at all, as the connection itself is refused. ExpectStartToFail lets
    // the server listen again, so the start after it can succeed.
    server.web.SetListening(false);
    ExpectStartToFail();
    Start();
    ExpectTheSecondChapterForOneKey();
}

TEST_F(BadServer, AtEachStepOfAChapterLoadLeadsBackToTheMenuAndTakesOneKey) {
    Start();
    for (const char* step : LoadSteps) {
        for (const Fault& fault : Faults) {
            SCOPED_TRACE(testing::Message() << step << " gives " << fault.name);
            fault.apply(server.web, step);
            ExpectLoadToFail();
        }
        // The packages before this one are on the device by now.
        SCOPED_TRACE(testing::Message() << "stopped before " << step);
        // With the server gone, the load can fail only if this step's package still has to be
        // fetched. That also shows that none of the faulty answers above was kept as the package.
        server.web.SetListening(false);
        ExpectLoadToFail();
    }
    ExpectTheSecondChapterForOneKey();
}

TEST_F(BadServer, ThatStallsIsGivenUpOn) {
    server.web.Stall("newgenres");
    ExpectStartToFail(Impatient);

    // With no package left to fetch, only the stalled one can run out of time.
    Start();
    // The start before this one has the usual time limit for its downloads, and this one only
    // shortens the limit for the stalls that follow.
    Start(Impatient);
    for (const char* step : {"_bin_", "_chapter2_"}) {
        server.web.Stall(step);
        ExpectLoadToFail();
    }
    // The chapter is really downloaded now, so the usual time limit applies again.
    Start();
    ExpectTheSecondChapterForOneKey();
}

TEST_F(BadServer, ThatTricklesOrSendsAnEndlessHeadIsGivenUpOnWithTheConnectionClosed) {
    // A server that trickles is never quiet, so a limit on silence would not end the transfer.
    // net.deadline limits the whole of it.
    const QStringList hurried = {"--set=net.deadline=1"};
    const std::pair<Action, const char*> faults[] = {
        {[this] { server.web.Trickle("stories.json"); }, "stories.json The transfer did not end in time"},
        {[this] { server.web.LongHead("stories.json", 256 << 20); },
         "stories.json The server's header is too long"},
    };
    for (const auto& [breakServer, message] : faults) {
        breakServer();
        Launch(hurried);
        EXPECT_THAT(Text("InformationWindow/Text"), HasText(message));
        Tap("InformationWindow/CloseButton");
        EXPECT_TRUE(quitRequested) << message;
        Mend();
    }
    Start(hurried);
    server.web.Trickle("_bin_");
    ExpectLoadToFail();
    // The three are the two failed starts and the trickled package. The server notices a closed
    // connection only some time later, hence the wait instead of a check.
    WaitUntil("the server has seen each of the three hang up", [this] { return server.web.hangUps >= 3; });
    Start();
    ExpectTheSecondChapterForOneKey();
}

/// What a player would miss if it were lost.
QString Holdings(const SaveLoadData& state) {
    // The result is a sentence and not a number, so a failed comparison shows what was lost. Each
    // book brings its own comma, which is why no separator stands between the books and the paid
    // answers. A book without the snapshot counts as chapter 0.
    QString books;
    for (const auto& book : state.Books) {
        const auto at = book->GetSnapshot(ESnapshotType::LastDialogPhrase);
        books += Format("{0} chapter {1}, ", book->ID, at ? at->CurrentChapterIndex : 0);
    }
    return Format("{0} diamonds, {1} keys, {2}{3} paid answers, {4} chat stories", state.Currencies.Diamonds,
                  state.Currencies.Keys, books, state.PremiumChoicesData.size(),
                  state.CM_Data.readingStories.size());
}

TEST_F(BadServer, OfTimeLeavesTheDevicesClockAndTheKeys) {
    const BadTimeServer silent(false);
    const BadTimeServer talking(true);
    const std::pair<QString, const char*> servers[] = {
        {"127.0.0.1:1", "stopped"}, {silent.Address(), "stalled"}, {talking.Address(), "garbage"}};
    // Every second run also shortens the time limit for time.php, so both settings are met by
    // different faults.
    const QStringList timeService[] = {{}, Impatient};
    // The servers' clock is five hours ahead or behind. Had the application taken its time from
    // there, the difference checked below would be 18000 seconds and not 0.
    server.clockOffset = TimeSpan::FromHours(5);
    const QString holdings = Holdings(SavedState());
    int turn = 0;
    for (const auto& [address, name] : servers) {
        // InTurn is called once for each time server, with the turn reached by then. The
        // increments inside the loop change the time limit at once, but the choice of faults only
        // for the next server.
        for (const Fault& fault : InTurn(std::span(Faults), turn, 3)) {
            SCOPED_TRACE(testing::Message()
                         << "the time server " << name << ", time.php gives " << fault.name);
            fault.apply(server.web, "time.php");
            Start(QStringList{"--set=time.servers=" + address, "--set=time.timeout=1"} +
                  timeService[turn++ % 2]);
            EXPECT_EQ(GC().TimersC->GetLocalDiffInSeconds(clock.UtcNow().Ticks, false, true), 0)
                << "the device's clock stands";
            Quit();
            EXPECT_EQ(Holdings(SavedState()), holdings);
        }
    }
    // Neither source of time ever answers here, and the player can still open a chapter for one
    // key.
    server.web.Stall("time.php");
    Start({"--set=time.servers=" + silent.Address(), "--set=time.timeout=1", "--set=net.timeout=2"});
    ExpectTheSecondChapterForOneKey();
}

using Failure = BadSocket::Failure;
const std::pair<Failure, const char*> SocketFailures[] = {
    {Failure::Hangs, "hangs up"}, {Failure::Stalls, "stalls"}, {Failure::Garbles, "garbles"}};

TEST_F(BadServer, OfSocialFeaturesHoldsNothingUp) {
    BadSocket social(server.Options().ports.social);
    const QStringList toTheProxy = {"--set=social.url=" + social.Address(), "--set=net.timeout=2"};
    // An id of -1 stands for a player who is not registered. The value is read from the running
    // application, so this must not be called after Quit.
    const auto registered = [this] { return GC().DataC->Data.Social_Data.userData.id != -1; };
    const auto unregister = [this] {
        EditSavedState([](SaveLoadData& state) {
            state.Social_Data.userData = {};
            // The line before resets all of the user's data, this flag included, so it has to be
            // set again.
            state.Social_Data.userData.playerHasSeenInviteWindow = true;
        });
    };
    unregister();
    const QString holdings = Holdings(SavedState());
    Start(toTheProxy);
    WaitUntil("the player is registered", registered);
    // An undisturbed registration shows how many messages the server sends. The loop below then
    // fails at each of them in turn, so it adapts when the exchange grows longer.
    const int steps = social.Passed();
    ASSERT_GT(steps, 2);
    unregister();
    for (int step = 0; step < steps; ++step) {
        for (const auto& [failure, name] : InTurn(std::span(SocketFailures), step, 3)) {
            SCOPED_TRACE(testing::Message() << "the social server " << name << " at its message " << step);
            // Set before the launch, so that the count starts with this run's first message.
            social.FailFrom(step, failure);
            Start(toTheProxy);
            // Longer than the network time limit of 2 set above, so a stalled exchange has been
            // given up by the time of the check.
            Wait(3);
            EXPECT_FALSE(registered());
            Quit();
            EXPECT_EQ(Holdings(SavedState()), holdings);
        }
    }
    social.FailFrom(0, Failure::None);
    Start(toTheProxy);
    WaitUntil("the player is registered at last", registered);
    ExpectTheSecondChapterForOneKey();
}

class BadChatServer : public ChatJourney {
public:
    BadChatServer() { arguments += WithoutAds; }

    /// Into the library, a story and its first chapter, as far as a message that says it went wrong.
    void OpenAStory(bool mayFail) {
        // With mayFail false this is never true, so a message on the screen does not end the
        // waiting and the story really has to open.
        const auto failed = [this, mayFail] {
            const auto labels = CanvasOf(Layer::ChatStories).findChildren<Label*>();
            return mayFail && (IsShown("ChatToast") || std::ranges::any_of(labels, [](const Label* label) {
                                   return label->IsShown() &&
                                          (label->Text() == Localiz::G("chat_no_connection") ||
                                           label->Text() == Localiz::G("chat_library_empty"));
                               }));
        };
        Tap("LibraryButton");
        WaitUntil("the library or a message", [&] { return failed() || IsShown("Poster2"); });
        if (failed())
            return;
        Tap("Poster2");
        // The button may be shown before it can be used, and a tap at that point would be lost.
        WaitUntil("the story or a message", [&] {
            return failed() || (IsShown("ReadButton") && Get<Button>("ReadButton").IsInteractable());
        });
        if (failed())
            return;
        Tap("ReadButton");
        WaitUntil("its first message or a message", [&] { return failed() || IsShown("Message0"); });
    }

    void GoBackToTheMenu() {
        // A failure can leave the player at different depths, so Back is pressed until the menu
        // appears, at most six times.
        for (int back = 0; back < 6 && !IsShown("StartScreen"); ++back) {
            PressBack();
            Wait(1);
        }
        WaitFor("StartScreen");
    }
};

TEST_F(BadChatServer, SaysSoAndLetsThePlayerBack) {
    BadSocket chat(server.Options().ports.chat);
    const QStringList toTheProxy = {Format("--set=chat.port={0}", chat.Port()), "--set=net.timeout=2"};
    LaunchAsAuthor({}, toTheProxy);
    Quit();
    const QString holdings = Holdings(SavedState());
    // Sets the count to zero, so that the steps measured below are those of this run alone and not
    // of the author's launch.
    chat.FailFrom(0, Failure::None);
    Launch(toTheProxy);
    WaitForStartUp();
    OpenAStory(false);
    const int steps = chat.Passed();
    Quit();
    // The same holdings with the story begun. The story is then removed from the saved state, so
    // that every failing run starts from the same point.
    const QString reading = Holdings(SavedState());
    EditSavedState([](SaveLoadData& state) { state.CM_Data.readingStories.clear(); });

    for (int step = 0; step < steps; ++step) {
        for (const auto& [failure, name] : InTurn(std::span(SocketFailures), step, 3)) {
            SCOPED_TRACE(testing::Message() << "the chat server " << name << " at its message " << step);
            chat.FailFrom(step, failure);
            Launch(toTheProxy);
            WaitForStartUp();
            OpenAStory(true);
            GoBackToTheMenu();
            Quit();
            // The failure may come before or after the story is entered among those being read.
            // Both states are right, and any other means that something was lost.
            EXPECT_THAT(QStringList({holdings, reading}), testing::Contains(Holdings(SavedState())));
            EditSavedState([](SaveLoadData& state) { state.CM_Data.readingStories.clear(); });
        }
    }
    chat.FailFrom(0, Failure::None);
    for (const Fault& fault : InTurn(std::span(Faults), steps, 2)) {
        SCOPED_TRACE(testing::Message() << "the chat content gives " << fault.name);
        fault.apply(server.chatWeb, "/");
        Launch(toTheProxy);
        WaitForStartUp();
        OpenAStory(true);
        GoBackToTheMenu();
        Quit();
        server.chatWeb.ClearRules();
        EXPECT_THAT(QStringList({holdings, reading}), testing::Contains(Holdings(SavedState())));
    }
    Launch(toTheProxy);
    WaitForStartUp();
    // With the servers sound again nothing may fail, so this waits until the first message is
    // there.
    OpenAStory(false);
    EXPECT_TRUE(IsShown("Message0"));
}

using FullDisk = BadServer;

TEST_F(FullDisk, PackagesThatCannotBeKeptAreReadAllTheSame) {
    // The file takes the name of the packages folder, so the folder cannot be created and no
    // package can be stored.
    ASSERT_TRUE(WriteFile(TemporaryPath(dataFolder + "/packages"), "a file where the folder belongs"));
    Start();
    ExpectTheSecondChapterForOneKey();
    EXPECT_TRUE(LogCapture::Contains("The package was not cached"));
}

TEST_F(FullDisk, DuringADownloadCostsOneKeyForOneChapter) {
    Start();
    // The disk fills up at the moment the server is asked for the first chapter, in the middle of
    // the load. The package itself is sent unchanged.
    server.web.Rewrite("_chapter1_", [this](const QByteArray& bytes) {
        SetDiskFull(true);
        return bytes;
    });
    TapBook(Book);
    TapReadButton();
    // The load may end with a message or with the open book. What matters is the key, which is
    // checked after the restart.
    WaitUntil("the book or a message", [this] {
        return IsShown("InformationWindow") ||
               (GC().BookC->IsOpeningRightNow && !GC().MenuUI->isLoadingScreenOpened());
    });
    // Quits while the disk is still full, so that nothing can be saved on the way out. Only then
    // are the server and the disk restored.
    Quit();
    Mend();
    SetDiskFull(false);
    Start();
    ExpectTheSecondChapterForOneKey();
}

TEST_F(FullDisk, WhileReadingIsReportedAndTheLastSavedLineComesBack) {
    Start();
    ExpectTheSecondChapterForOneKey();
    const QString line = CurrentLine();
    SetDiskFull(true);
    // Taps lead on through the story until a line cannot be saved. Once the window is up the
    // tapping stops, so it is not closed by accident.
    WaitUntil("the player is told", [this] {
        if (!IsShown("InformationWindow"))
            TapAt(Stage::Current().WorldPoint({225, 400}));
        return IsShown("InformationWindow");
    });
    // The disk is still full when the application quits, so the lines read since cannot reach it.
    // The restart must therefore come back to the line noted before.
    Quit();
    SetDiskFull(false);
    RestartIntoBook();
    EXPECT_EQ(CurrentLine(), line);
    EXPECT_EQ(GC().DataC->Keys, 4);
}

// As the player is told: what waited is saved once the disk has room again, before anything else changes.
TEST_F(FullDisk, ThatHasRoomAgainGetsWhatWaitedWithoutAnotherTap) {
    Start();
    ExpectTheSecondChapterForOneKey();
    SetDiskFull(true);
    WaitUntil("the player is told", [this] {
        if (!IsShown("InformationWindow"))
            TapAt(Stage::Current().WorldPoint({225, 400}));
        return IsShown("InformationWindow");
    });
    const QString line = CurrentLine();
    // The saved state must be behind the screen at this point. Otherwise the last wait would be
    // over at once and prove nothing.
    ASSERT_NE(SavedState().Stats.LastPhraseTechId, line);
    SetDiskFull(false);
    WaitUntil("what waited is saved", [&] { return SavedState().Stats.LastPhraseTechId == line; });
}

} // namespace
} // namespace fablewick
