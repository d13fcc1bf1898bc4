// The rules of reading, each on a chapter of a few lines.

#include "core/net/model/ServerStoriesJSONData.h"
#include "reader/UIBookInfo.h"
#include "story/AIReader.h"
#include "story/model/DialogChoice.h"
#include "tests/support/journey/EditedBookJourney.h"

namespace fablewick {
namespace {

using StoryRules = EditedBookJourney;

const QString Courage = "Currency.Courage";

/// "ask" offers a free answer and one for 10 diamonds, and both lead back to it.
TestChapter Market() {
    // The price stands twice, as the text on the answer "paid" and as the instruction "charge"
    // behind it. Courage rises by 1 with each run of "charge", so the tests read from it how often
    // that answer was taken, and from the diamonds how often it cost something.
    return TestChapter()
        .Line("ask", {"free", "paid"})
        .Line("free", {"ask"})
        .Line("paid", {"charge"}, "premium -= 10")
        .Do("charge", "Currency.Premium -= 10; Currency.Courage += 1;", {"ask"});
}

TEST_F(StoryRules, AnInstructionThatRanIsNotAppliedAgainOnResuming) {
    Read(TestChapter()
             .Line("a", {"toll"})
             .Do("toll", "Currency.Premium -= 10; Currency.Courage += 1;", {"scene"})
             .Scene("beyond")
             .Line("b", {"beyond"}));
    // The divider between the sub-chapters leaves the saved point on the instruction for a while.
    while (SavedPoint()->EntryObjectID != "toll")
        Tap("ContinueHandlerWrapper");

    RestartIntoBook();

    EXPECT_EQ(CurrentLine(), "b");
    // The player starts with 30 diamonds. A second run of the toll would leave Courage at 2 and
    // the diamonds at 10.
    EXPECT_EQ(Variable(Courage), 1);
    EXPECT_EQ(SavedState().Currencies.Diamonds, 20);
}

TEST_F(StoryRules, ARestartAndACheckpointRewindTheStoryButNotTheWallet) {
    TestChapter chapter;
    chapter.Do("gift", "Currency.Courage += 1;", {"first"}).Line("first", {"skip"}).Jump("skip", "mark");
    chapter.Do("mark", "Checkpoint;", {"risk"})
        .Do("risk", "Currency.Courage += 10; Currency.Premium -= 1;", {"ask"});
    // The first answer goes through the same jump again, now with a checkpoint to return to; the
    // second one starts the chapter from its top.
    chapter.Line("ask", {"back", "over"})
        .Line("back", {"skip"})
        .Line("over", {"restart"})
        .Do("restart", "Restart;", {"top"})
        .Jump("top", "chapter");
    chapter["top"].Parent = "chapter";
    Read(chapter);

    // The first jump finds no checkpoint, and so saves one.
    ReadToChoice();
    Choose(0);
    // The checkpoint holds Courage at 1, so a second run of "risk" gives 1 + 10 = 11. A jump that
    // did not rewind would give 21.
    EXPECT_EQ(Variable(Courage), 11);
    ReadToChoice();
    Choose(1);

    EXPECT_EQ(CurrentLine(), "first");
    // Courage goes back to 0 before "gift" runs again, which makes it 1 and not 12.
    EXPECT_EQ(Variable(Courage), 1);
    // Both runs of "risk" took their diamond, 30 - 2 = 28, and neither the checkpoint nor the
    // restart gave one back.
    EXPECT_EQ(SavedState().Currencies.Diamonds, 28);
    EXPECT_EQ(SavedState().Stats.TotalChaptersCount, 0);
}

TEST_F(StoryRules, AStoryMovesTheWalletOnlyWithinItsBounds) {
    Read(TestChapter()
             .Do("windfall", "Currency.Premium = 50000000; Currency.Keys -= 1000;", {"more"})
             .Do("more", "Currency.Premium += 5;", {"a"})
             .Line("a", {"a"}));
    WaitUntil("the line", [this] { return CurrentLine() == "a"; });
    // The first instruction is cut to the most that a wallet holds, and the 5 diamonds added after
    // it change nothing.
    EXPECT_EQ(SavedState().Currencies.Diamonds, Balances::Most);
    EXPECT_EQ(SavedState().Currencies.Keys, 0);
    // The story goes on from what the wallet holds.
    EXPECT_EQ(Variable(DiamondsVariable), Balances::Most);
    EXPECT_EQ(Variable(KeysVariable), 0);
}

TEST_F(StoryRules, ADiamondAnswerIsPaidForOnceAndThenTakenWithAnEmptyWallet) {
    Read(Market(), [](SaveLoadData& state) { state.Currencies.Diamonds = 10; });
    for (int times = 1; times <= 2; ++times) {
        ReadToChoice();
        Choose(1);
        EXPECT_EQ(Variable(Courage), times);
        // The first pass pays 10 - 10 = 0. The second finds nothing in the wallet, and the answer
        // is still taken, since it was bought before.
        EXPECT_EQ(SavedState().Currencies.Diamonds, 0);
    }
    GC().DataC->ChangeCurrencies(15, 0, false);
    RestartIntoBook();
    ReadToChoice();
    Choose(1);
    // The 15 diamonds would cover the price of 10, so a balance that stays whole shows that the
    // purchase outlived the restart.
    EXPECT_EQ(SavedState().Currencies.Diamonds, 15);
    EXPECT_EQ(SavedState().PremiumChoicesData.size(), 1u);
}

TEST_F(StoryRules, APurchaseTakesItsAnswerOnlyWhileTheSameChoiceIsShown) {
    Read(Market(), [](SaveLoadData& state) { state.Currencies.Diamonds = 0; });
    ReadToChoice();
    Choose(1);
    WaitFor("BuyResWindow");
    Book().ChooseChoiceEntryHandler(0, false); // As a countdown may, behind the window.
    Book().Continue();
    Book().Continue();
    // The free answer has led back to "ask". It is the same question, but shown anew, while the
    // purchase was begun for the earlier showing.
    ASSERT_TRUE(Book().CurrentChoice());

    Book().GetBookUIC()->SuccessPurchaseHandler(true, 20);

    // Had the purchase taken the answer, Courage would be 1 and 10 of the 20 diamonds would be
    // gone.
    EXPECT_EQ(Variable(Courage), 0);
    EXPECT_EQ(SavedState().Currencies.Diamonds, 20);
}

TEST_F(StoryRules, ATimedChoiceWaitsWhileTheBookIsClosedAndSurvivesALongFrame) {
    Read(TestChapter()
             .Line("ask", {"left", "right"})
             .Line("left", {"after"}, "timer;")
             .Line("right", {"after"})
             .Line("after", {"scene"}));
    ReadToChoice();
    PressBack();
    // A countdown that ran on behind the closed book could take an answer in this time.
    Wait(12);
    OpenBook(bookId);
    ASSERT_TRUE(Book().CurrentChoice());

    // The bound turns a countdown that does not end into a failed check instead of a hang. Both
    // answers lead to "after", so it does not matter which of them the countdown takes.
    for (int frame = 0; frame < 100 && Book().CurrentChoice(); ++frame)
        platform().loop.Tick(3);

    EXPECT_EQ(CurrentLine(), "after");
}

TEST_F(StoryRules, AChaptersRewardCountAndAdvanceAreOneSave) {
    edition.SetChapter(
        2, TestChapter().Line("last", {"end"}).Do("end", "Currency.Premium += 5; END;", {"scene"}));
    Read(TestChapter().Line("only", {"scene"}));
    // A set, because saves that agree in the three values count as one. A save made halfway, with
    // the reward but without the count or the new chapter index, would add a tuple of its own.
    std::set<std::tuple<int, int, int>> onDisk;
    QObject::connect(GC().DataC, &SaveLoadSystem::saved, [&] {
        onDisk.emplace(SavedState().Currencies.Diamonds, SavedState().Stats.TotalChaptersCount,
                       SavedPoint()->CurrentChapterIndex);
    });

    ReadToChapterEnd();
    // The chapter has ended already, so these two calls must not bring a second reward or count.
    Book().EndCurrentChapter();
    Book().Continue();
    ContinueToNextChapter();
    ReadToChapterEnd();
    Quit();

    // The first chapter gives 30 + 1 = 31. The second gives 31 + 5 from its last instruction + 1 =
    // 37, and no save shows the 36 in between.
    EXPECT_EQ(onDisk, (decltype(onDisk){{31, 1, 1}, {37, 2, 2}}));
}

TEST_F(StoryRules, RestartingAStoryKeepsItsUnlockingAndIsNotUndoneByAPurchase) {
    Read(Market());
    Book().GetBookLoadData()->DiamondsWerePaid = true;

    Book().RestartAStory();
    // A purchase that completes late saves the reading point again. After the restart there must
    // be none to save, or the reader would be back in the middle of the story.
    Book().ResaveSnapshotAfterPurchase();

    WaitFor("PreBookWindow");
    EXPECT_TRUE(SavedState().Books.at(0)->DiamondsWerePaid);
    EXPECT_FALSE(SavedPoint());
}

TEST_F(StoryRules, TheAutomaticReaderLeavesALoopOnceItHasSeenEveryAnswer) {
    // This has to come before Read, which starts the application with these arguments.
    arguments += "--set=reader.automatic=true";
    Read(Market());
    WaitUntil("the chapter is explored", [this] { return !Book().IsOpeningRightNow; });
    // The chapter has no end, since both answers return to "ask", so the reader must stop by
    // itself. "charge" is missing from the set because it is an instruction and not a line.
    EXPECT_EQ(Book().AutoReader().LinesRead(), (QSet<QString>{"ask", "free", "paid"}));
}

BOfferGameData Bundle(const QString& bookId) {
    // Names and values pair up by position: 4 courage, 10 diamonds, and 1 of a name that the story
    // lacks, which must not keep the other two from arriving.
    return {.BookID = bookId,
            .CalculatedResults = {.Currencies = {"courage", "premium", "unknown"},
                                  .CalculatedValues = {4, 10, 1}}};
}

TEST_F(StoryRules, AnOfferBoughtOnScreenUnlocksTheChoice) {
    EditCatalogue([](ServerStoriesJSONData& catalogue) { catalogue.PremiumChoicesCostMultiplier = 1.5; });
    Read(TestChapter()
             .Line("ask", {"meek", "bold"})
             .Line("meek", {"scene"})
             .Line("bold", {"scene"}, "courage >= 4"));
    ReadToChoice();
    ASSERT_FALSE(Book().CurrentChoice()->Entries[1]->IsAllowed());

    Book().OfferSuccessPurchaseHandler(Bundle(bookId), 60);

    EXPECT_TRUE(Book().CurrentChoice()->Entries[1]->IsAllowed());
    EXPECT_EQ(SavedPoint()->GlobalVariables.at(Courage), 4);
    // The diamonds of the bundle are scaled by the multiplier, 30 + 10 * 1.5 = 45, while its
    // courage arrives as a plain 4, just enough for "bold".
    EXPECT_EQ(SavedState().Currencies.Diamonds, 45);
}

TEST_F(StoryRules, AnOfferBoughtAwayFromTheBookIsNeverLost) {
    edition.SetChapter(1, Market());
    edition.Publish();
    LaunchAsReturningPlayer();
    // Applies the bundle while the book is not on the screen, then reads as far as the free
    // answer, so that what is saved afterwards differs by the bundle alone.
    const auto buyAndRead = [this](bool restart) {
        Book().ApplyOfferResourcesThroughSLController(Bundle(bookId));
        restart ? RestartIntoBook() : OpenBook(bookId);
        ReadToChoice();
        Choose(0);
        PressBack();
        return std::pair(SavedPoint()->GlobalVariables.at(Courage), SavedState().Currencies.Diamonds);
    };

    // The calls build on each other and must keep their order: each adds 4 courage and 10 diamonds
    // to what the one before left.
    EXPECT_EQ(buyAndRead(false), std::pair(4, 40)) << "never read";
    EXPECT_EQ(buyAndRead(false), std::pair(8, 50)) << "closed, but still in memory";
    EXPECT_EQ(buyAndRead(true), std::pair(12, 60)) << "from the disk";
}

TEST_F(StoryRules, TheHerosNameIsNeverTakenForMarkup) {
    edition.SetChapter(1, TestChapter().Line("Hello, pname!", {"scene"}));
    edition.Publish();
    LaunchAsReturningPlayer();
    TapBook(bookId);
    TapReadButton();
    WaitForBook();
    // Taken for markup, this name would lose its tag and show as a bold "Ann".
    PassIntro("<b>Ann");
    RestartIntoBook();
    Wait(3);

    EXPECT_EQ(Book().GetPlayerName(), "<b>Ann");
    EXPECT_EQ(Text("TellerBlock/Text"), "Hello, <b>Ann!");
}

/// That book has the wardrobe, the karma meter and the sample's free day pass.
struct BrivantRules : EditedBookJourney {
    BrivantRules() : EditedBookJourney("Brivant_1") {}
};

TEST_F(BrivantRules, TheWardrobeComesBackAfterARestartAndChargesOnce) {
    TestChapter chapter;
    chapter.Line("a", {"open"})
        .Do("open", "Currency.Honour += 900; Currency.Wit += 1; Actions.OpenWardrobe = true;",
            {"same", "coat", "gown"});
    chapter.Line("same", {"b"}, {}, "Current")
        .Line("coat", {"charge"}, "premium -= 20", "Coat/1")
        .Line("gown", {"b"}, "premium -= 99", "Gown/2");
    Read(chapter.Do("charge", "Currency.Premium -= 20;", {"b"}).Line("b", {"scene"}));
    NextLine();
    // Read after "open" has run, so that an equal value at the end shows that the restart did not
    // run it again. Honour could not show this, as it is held at its limit either way.
    const int wit = Variable("Currency.Wit");
    RestartIntoBook();

    // The gown costs 99 and the wallet holds 30, so the shop window comes instead. Once that is
    // closed, the wardrobe must still take another outfit.
    ChooseOutfit(2);
    Tap("BuyResWindow/SmallButtonLeft/Button");
    ChooseOutfit(1);

    EXPECT_EQ(CurrentLine(), "b");
    EXPECT_EQ(Variable("Currency.Wit"), wit);
    EXPECT_EQ(Variable("Currency.Honour"), edition.meta.KarmaTopLimit);
    // The coat is paid for once, 30 - 20 = 10, although both its answer and the instruction behind
    // it name the price.
    EXPECT_EQ(SavedState().Currencies.Diamonds, 10);
}

TEST_F(BrivantRules, TheFreeDayPassPaysForAKeyAnswerButNotForTheNextToll) {
    TestChapter chapter;
    chapter.Line("ask", {"free", "paid"})
        .Line("free", {"b"})
        .Line("paid", {"charge"}, "keys -= 9")
        .Do("charge", "Currency.Keys -= 9;", {"b"});
    Read(chapter.Line("b", {"toll"}).Do("toll", "Currency.Keys -= 1;", {"c"}).Line("c", {"scene"}));
    ASSERT_TRUE(Book().IsFDPActive());
    ReadToChoice();
    Choose(1);
    EXPECT_EQ(CurrentLine(), "b");
    // The price of 9 is more than the 5 keys at hand. The pass covers the answer and also the
    // "charge" that follows it.
    EXPECT_EQ(SavedState().Currencies.Keys, 5);
    NextLine();
    // The pass was spent on that answer, so a toll met later in the story takes its key as usual.
    EXPECT_EQ(SavedState().Currencies.Keys, 4);
}

} // namespace
} // namespace fablewick
