// The sample books, read from end to end.

#include "core/state/SaveLoadSystem.h"
#include "menu/MenuUIController.h"
#include "menu/prebook/PreBookUIController.h"
#include "story/AIReader.h"
#include "story/BookController.h"
#include "story/graph/AJFlowPlayer.h"
#include "story/model/DialogChoice.h"
#include "story/packages/BundlesController.h"
#include "tests/support/journey/EditedBookJourney.h"
#include "tests/support/journey/Journey.h"

#include <ctime>

namespace fablewick {
namespace {

/// A player whom no chapter's end asks for a rating or for notifications.
void AskNothing(SaveLoadData& state) {
    state.Stats.PlayerConfirmedRate = state.Stats.PlayerConfirmedPush = state.Stats.PlayerWasShownSocial =
        true;
}

using ReadingBooks = Journey;

// The clock chosen decides whose work is counted, the whole process's or the calling thread's
// alone. 2 s and 500,000,000 ns come out as 2.5.
double CpuSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

using LongChapter = EditedBookJourney;

// By the processor's time, which a busy machine does not stretch: without the worker one frame converts the
// whole flow, a good part of all that reading it takes.
TEST_F(LongChapter, IsReadOffTheMainThreadWhileFramesGoOn) {
    Read(GeneratedChapter(20'000, 10));
    Book().CloseBook(false);
    Book().ClearLastBook();
    BundlesController& content = *GC().BundlesC;
    bool loaded = false;
    content.LoadBook(bookId, true, [&](bool) { loaded = true; }, {}, {});
    WaitUntil("the book is loaded", [&] { return loaded; });

    loaded = false;
    // The process clock adds up every thread, the worker included, while the clock read around
    // Step() sees this thread only. If the reading costs 2 s in all, no single frame may take 0.2
    // s of it.
    const double started = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    double longestFrame = 0;
    content.LoadChapter(1, true, [&](bool) { loaded = true; }, {}, {});
    while (!loaded) {
        const double frameStarted = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        Step();
        longestFrame = std::max(longestFrame, CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - frameStarted);
    }
    const double reading = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - started;
    EXPECT_LT(longestFrame, reading / 10) << "of " << reading << " s";
    // Shows that the whole chapter arrived. A load that gave up early would also have short
    // frames, so the timing alone proves little.
    ASSERT_EQ(content.GetChapterFlowJSONFile()->Objects.size(), 26'002u);
    EXPECT_EQ(content.GetChapterStringsValue("19999.Text"),
              "The road went on through the pines, and so did we, past milestone 19999.");
}

TEST_F(LongChapter, ReadingThatIsStoppedMidwayLeavesThePackagesToGo) {
    Read(GeneratedChapter(20'000, 10));
    Book().CloseBook(false);
    BundlesController& content = *GC().BundlesC;
    bool loaded = false;
    content.LoadChapter(1, true, [&](bool) { loaded = true; }, {}, {});
    // One frame lets the load get under way before the packages are taken from it. The wait
    // afterwards gives a late callback time to arrive, which would set the flag and fail the test.
    Step();
    content.UnloadAllPackages();
    Wait(1);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(content.IsBookLoaded());
}

TEST_F(ReadingBooks, ABookIsReadToItsEndByTaps) {
    LaunchAsReturningPlayer(AskNothing, WithoutAds);
    OpenBook("Verdane_1");
    // Chapters 1 and 2 are continued from, chapter 3 is not, so the loop leaves the player at the
    // book's end. The balances below are written as start and change: 30 diamonds and 3 more, 5
    // keys and 2 fewer.
    for (int chapter = 1; chapter <= 3; ++chapter) {
        ASSERT_EQ(GC().BookC->GetCurrentChapterN(), chapter);
        ReadToChapterEnd();
        if (chapter < 3)
            ContinueToNextChapter();
    }

    const SaveLoadData saved = SavedState();
    EXPECT_TRUE(saved.Books.at(0)->Finished);
    EXPECT_EQ(saved.Books[0]->SnapshotsByChapters.size(), 3u);
    EXPECT_EQ(saved.Stats.TotalChaptersCount, 3);
    EXPECT_EQ(saved.Stats.TotalStoriesCount, 1);
    EXPECT_EQ(saved.Currencies.Diamonds, 30 + 3);
    EXPECT_EQ(saved.Currencies.Keys, 5 - 2);
    EXPECT_FALSE(LogCapture::Contains("PARSE ERROR"));
}

TEST_F(ReadingBooks, ARestartAtAnyLineChangesNothing) {
    LaunchAsReturningPlayer(AskNothing);
    OpenBook("Verdane_1");
    // Asks GC() anew on each call, so the same lambda describes the game before and after a
    // restart. One comparison of the tuples then covers everything that must survive.
    const auto position = [this] {
        const auto point = GC().BookC->GetLastPointSnapshot();
        return std::tuple(CurrentLine(), GC().BookC->FlowPlayer->GetBookVariables(), GC().DataC->Diamonds,
                          GC().DataC->Keys, point->CurrentLocationAID, point->CurrentMusic,
                          GC().BookC->GetMainPersonID());
    };

    int lines = 0;
    for (; !IsAtChapterEnd(); ++lines) {
        const auto before = position();
        RestartIntoBook();
        ASSERT_EQ(position(), before);

        NextLine();
        // A priced answer is the one that could be charged twice.
        if (const auto choice = GC().BookC->CurrentChoice()) {
            // Finds the first priced answer that may be chosen and passes on its index: if it is
            // the second entry, Choose(1). Without one, ReadOn() is called instead. The restart in
            // the next round then shows whether the balance still agrees.
            const auto priced = std::ranges::find_if(choice->Entries, [](const auto& entry) {
                return entry->Type == EChoiceEntryType::WithPrice && entry->IsAllowed();
            });
            priced != choice->Entries.end() ? Choose(int(priced - choice->Entries.begin())) : ReadOn();
        }
    }
    // Both guard against an empty success: the loop must have passed more than 20 lines, and a
    // balance under 30 shows that diamonds were spent on the way.
    EXPECT_GT(lines, 20);
    EXPECT_LT(SavedState().Currencies.Diamonds, 30);
}

/// Journeys that are made in English, whose pictures are looked at in every language and shape.
using ReadingOnPhones = PhoneJourney;
ON_PHONES(ReadingOnPhones, Phones[0]);

TEST_P(ReadingOnPhones, TheSavedLookOutweighsTheGenderInTheResumePoint) {
    LaunchAsReturningPlayer(AskNothing);
    OpenBook("Brivant_1");
    NextLine();
    NextLine();
    const QString line = CurrentLine();
    // Sets up two answers that disagree: the book's own choice says 1, while the resume point
    // still says 0. The assertion makes sure of the 0, without which the test would prove nothing;
    // inside a lambda it returns from the lambda only.
    EditSavedState([](SaveLoadData& state) {
        BookLoadData& book = *state.Books.at(0);
        book.PlayerGenderChoice = 1;
        StorySnapshot resume = *book.GetSnapshot(ESnapshotType::LastDialogPhrase);
        ASSERT_EQ(resume.GlobalVariables.at("General.Gender"), 0);
        book.SetSnapshot(ESnapshotType::LastDialogPhrase, std::make_shared<StorySnapshot>(resume));
    });
    RestartIntoBook();
    EXPECT_EQ(CurrentLine(), line);
    EXPECT_EQ(GC().BookC->FlowPlayer->GetVariableValueByName("General.Gender"), 1);
    Screenshot("resumed-with-the-saved-look");
    NextLine();
    EXPECT_EQ(SavedState()
                  .Books.at(0)
                  ->GetSnapshot(ESnapshotType::LastDialogPhrase)
                  ->GlobalVariables.at("General.Gender"),
              1);
}

class AutomaticReading : public Journey, public testing::WithParamInterface<const char*> {};
// The empty prefix and the name function make the book's id the ending of the test name, as in
// AutomaticReading.WalksEveryBranch/Verdane_1, so the ids must stay unique.
INSTANTIATE_TEST_SUITE_P(, AutomaticReading,
                         testing::Values("Verdane_1", "Brivant_1", "Morvaine_1", "Harrowin_1", "Selwyn_1"),
                         [](const auto& test) { return test.param; });

TEST_P(AutomaticReading, WalksEveryBranch) {
    const auto vip = [](SaveLoadData& state) {
        AskNothing(state);
        state.VIPSubscriptionState = true;
    };
    LaunchAsReturningPlayer(vip, {"--set=reader.automatic=true"});
    const BookController& book = *GC().BookC;

    // The number of chapters comes from the bundles' metadata, which is not asked before the first
    // pass because the book is opened only inside the loop. With three entry points the passes are
    // 1, 2 and 3.
    for (size_t chapter = 1; chapter == 1 || chapter <= GC().BundlesC->Meta.ChaptersEntryPoints.size();
         ++chapter) {
        // Not by a tile, which a dating story lacks.
        GC().MenuUI->PreBookUI->Open(GetParam(), true);
        GC().MenuUI->PreBookUI->LoadNextChapter(true);
        WaitForBook();
        PassIntro();
        WaitUntil(
            "the chapter is explored", [&] { return !book.IsOpeningRightNow; }, 600);

        for (const AJObj& object : GC().BundlesC->GetChapterFlowJSONFile()->Objects) {
            if (object.EType != AJType::DialogueFragment)
                continue;
            // A missed line is reported with its text and the check goes on, so one run lists
            // every line of the chapter that the reader did not reach.
            EXPECT_TRUE(book.AutoReader().LinesRead().contains(object.Properties.Id))
                << GC().BundlesC->GetChapterStringsValue(object.Properties.Text);
        }
        ASSERT_EQ(SavedState().Books.at(0)->GetSnapshot(ESnapshotType::LastDialogPhrase)->CurrentChapterIndex,
                  int(chapter));
    }
    for (const char* complaint :
         {"PARSE ERROR", "lists no speaker", "has no location", "not found in meta", "!!_max_index"})
        EXPECT_FALSE(LogCapture::Contains(complaint)) << complaint;
}

} // namespace
} // namespace fablewick
