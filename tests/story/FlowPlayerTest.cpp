/*
 * Walks small hand-built chapters with AJFlowPlayer and compares the trail of visited ids, then
 * checks its variables and the rewinding of a broken book. The fixture is the player's listener:
 * it notes each pause and itself plays on from containers, so a test calls Play just for lines and
 * conditions. Open must succeed before Load, and Trail empties what it returns, so each check sees
 * what happened since the last one.
 */
#include "core/state/model/SaveLoadData.h"
#include "story/graph/AJFlowPlayer.h"
#include "story/model/RecoveryPoint.h"
#include "tests/support/TestChapter.h"
#include "tests/support/Testing.h"

namespace fablewick {
namespace {

/// Rests on lines and conditions, and moves on from everything else.
class FlowPlayer : public testing::Test, public AJFlowPlayer::Listener {
protected:
    // Init comes first, and its failure is returned without loading the chapter, so a refusal may
    // stem from the variables or from the objects.
    Status Open(const TestChapter& chapter, std::vector<AJVariable> currencies = {}) {
        const Status ready = player.Init(
            std::make_shared<AJLinkerOutputBase>(AJLinkerOutputBase{{{"Currency", {}, currencies}}}),
            {.Keys = 1, .Diamonds = 2});
        return ready ? player.LoadChapterObjects(std::make_shared<AJLinkerOutputChapterFlow>(chapter.flow))
                     : ready;
    }
    QString Trail() { return std::exchange(trail_, {}).join(u' '); }

    void OnBranchesUpdated(const AJBranches&) override {}
    void OnFlowPlayerPaused(const AJObj& object) override {
        trail_ += object.Properties.Id;
        if (object.EType != AJType::DialogueFragment && object.EType != AJType::Condition)
            player.Play(0);
    }
    void OnChapterLeft() override { trail_ += "(end)"; }
    // Replaces the trail instead of adding to it, so a test sees "(failed)" whatever was visited
    // before, and a second failure reads the same as one.
    void OnWalkFailed(const Error&) override { trail_ = {"(failed)"}; }
    void OnNegativeVariable(const QString& name, int value) override {
        trail_ += name + QString::number(value);
    }

    AJFlowPlayer player{*this};

private:
    QStringList trail_;
};

TEST_F(FlowPlayer, EntersAndLeavesContainers) {
    ASSERT_TRUE(Open(TestChapter()
                         .Line("ask", {"x", "x", "test"})
                         .Line("x", {})
                         .If("test", "", "x", "scene")
                         .Scene("second")
                         .Line("last", {"second"})));
    player.Load("chapter");
    // Outputs count from 0: 2 takes "test" from the line, and 1 takes "scene" from the condition.
    // As "scene" is the container the walk is in, reaching it means leaving it, so "second"
    // follows and "scene" is not listed twice. "last" points at its own container in the same way,
    // which ends the chapter.
    player.Play(2);
    player.Play(1);
    player.Play(0);
    EXPECT_EQ(Trail(), "chapter scene ask test second last (end)");

    // Where the walk stood before does not make a start look like an exit.
    player.Load("second");
    EXPECT_EQ(Trail(), "second last");
}

TEST_F(FlowPlayer, WalksALongHiddenRunWithoutNesting) {
    TestChapter chapter;
    // Half the budget, so the walk cannot fail for its length, while a player that called itself
    // for each jump would nest this deep. With a length of 4 the jumps run 0, 1, 2, 3 and the line
    // is "4".
    const int length = AJFlowPlayer::StepBudget / 2;
    for (int i = 0; i < length; ++i)
        chapter.Jump(QString::number(i), QString::number(i + 1));
    ASSERT_TRUE(Open(chapter.Line(QString::number(length), {})));
    player.Load("chapter");
    EXPECT_EQ(player.GetCurrentObjectId(), QString::number(length));
}

TEST_F(FlowPlayer, GivesUpOnARunWithoutALineOverAnyNumberOfCalls) {
    // Each round rests, as a round through a checkpoint that restores its point does.
    ASSERT_TRUE(Open(TestChapter().Line("a", {"c"}).If("c", "Currency.Keys > 0", "c", "c")));
    player.Load("chapter");
    // The first call goes from the line to the condition, and the remaining StepBudget calls go
    // from the condition back to itself. The count must therefore survive from one Play to the
    // next.
    for (int round = 0; round <= AJFlowPlayer::StepBudget; ++round)
        player.Play(0);
    EXPECT_EQ(Trail(), "(failed)");

    // A line on the way starts the count again.
    ASSERT_TRUE(Open(TestChapter().Line("a", {"c"}).If("c", "Currency.Keys > 0", "a", "a")));
    player.Load("chapter");
    // Calls alternate between "c" and "a", so the conditions visited add up to more than
    // StepBudget, but there is never more than one between two lines.
    for (int round = 0; round <= 2 * AJFlowPlayer::StepBudget; ++round)
        player.Play(0);
    EXPECT_FALSE(Trail().contains("(failed)"));
}

TEST_F(FlowPlayer, StopsAtWhatCannotBeFollowed) {
    // In order: a line without outputs, a line to a missing object, a jump to a missing object,
    // and two jumps that circle without ever reaching a line.
    const TestChapter chapters[] = {
        TestChapter().Line("a", {}),
        TestChapter().Line("a", {"b"}).Line("b", {"gone"}),
        TestChapter().Line("a", {"b"}).Jump("b", "gone"),
        TestChapter().Line("a", {"b"}).Jump("b", "c").Jump("c", "b"),
    };
    for (const TestChapter& chapter : chapters) {
        ASSERT_TRUE(Open(chapter));
        player.Load("chapter");
        player.Play(0);
        // The second chapter fails only here, as its first step reaches "b". For the others this
        // plays on after a failure, which must not add to the trail.
        player.Play(0);
        EXPECT_EQ(Trail(), "(failed)");
    }
}

TEST_F(FlowPlayer, RefusesMalformedBooks) {
    EXPECT_FALSE(Open(TestChapter().Line("a", {}).Line("a", {})));
    // An empty chapter opens well with sound variables, as the next test shows, so these refusals
    // come from the variables: a number that is not one, a Boolean given as "1", and a name
    // declared twice.
    EXPECT_FALSE(Open({}, {{"A", "Integer", "many"}}));
    EXPECT_FALSE(Open({}, {{"A", "Boolean", "1"}}));
    EXPECT_FALSE(Open({}, {{"A", "Integer", "1"}, {"A", "Integer", "1"}}));
}

TEST_F(FlowPlayer, KeepsVariablesWithinTheirLimits) {
    ASSERT_TRUE(Open({}, {{"Karma", "Integer", "5"}, {"New", "Boolean", "TRUE"}, {"Odd", "String", "x"}}));
    player.LimitKarma("Currency.Karma", 10);
    // The saved 99 keys lose to the purse's 1, and a variable the book does not declare is left
    // out.
    player.UpdateBookVariables({{"Currency.Karma", 9}, {"Currency.Dropped", 1}, {KeysVariable, 99}},
                               {.Keys = 1, .Diamonds = 7});
    // Karma goes from 9 to 14 and is cut to its limit of 10. Keys go from 1 to -2, which is stored
    // as 0, but the listener is told the -2.
    for (const char* statement : {"Currency.Karma += 5", "Currency.Keys -= 3"})
        player.ApplyInstruction({statement, player.GetBookVariables(), 1});

    const StoryVariables expected = {{"Currency.Karma", 10},
                                     {KeysVariable, 0},
                                     {"Currency.New", 1},
                                     {"Currency.Odd", 0},
                                     {DiamondsVariable, 7}};
    EXPECT_EQ(player.GetBookVariables(), expected);
    EXPECT_EQ(Trail(), "Currency.Keys-2");
}

TEST(RecoveryPoint, RewindsToASafeChapter) {
    using enum ESnapshotType;
    using enum LoadBookExceptionTypeE;
    // A missing object restarts the same chapter, 3. A missing chapter moves on from 3 to 4 when
    // 10 are available, but from 4 with just 4 available it falls back to 3. The chapter-start
    // variables serve only if that snapshot belongs to the chapter being resumed: with a start at
    // 2 and a resume at 3, the last phrase's are kept.
    const struct {
        std::optional<int> start;
        int resume;
        LoadBookExceptionTypeE failure;
        int available;
        int chapter;
        ESnapshotType variablesFrom;
    } cases[] = {
        {3, 3, NoAObjectInBundle, 10, 3, LastChapterStart},
        {3, 3, NoChapterInABundles, 10, 4, LastChapterStart},
        {4, 4, NoChapterInABundles, 4, 3, LastChapterStart},
        {2, 3, NoAObjectInBundle, 10, 3, LastDialogPhrase},
        {{}, 3, NoAObjectInBundle, 0, 0, LastDialogPhrase},
    };
    for (const auto& row : cases) {
        BookLoadData book("Book");
        book.BinVersion = "7";
        const auto store = [&](ESnapshotType kind, int chapter) {
            // Each snapshot carries its own kind as a variable, so the variables that survive show
            // which one they were taken from.
            book.SetSnapshot(kind, std::make_shared<StorySnapshot>(
                                       StorySnapshot{kind, {{"From", int(kind)}}, "x", chapter}));
        };
        if (row.start)
            store(LastChapterStart, *row.start);
        store(LastDialogPhrase, row.resume);

        EXPECT_EQ(RewindToSafeChapter(book, row.failure, row.available), row.chapter);

        // Whichever snapshot was used, the result is filed as the last phrase and the chapter
        // start is gone.
        ASSERT_EQ(book.Snapshots.size(), 1u);
        EXPECT_EQ(book.GetSnapshot(LastDialogPhrase)->CurrentChapterIndex, row.chapter);
        EXPECT_EQ(book.GetSnapshot(LastDialogPhrase)->GlobalVariables.at("From"), int(row.variablesFrom));
        EXPECT_TRUE(book.NeedToInitializeNewChapter && !book.isBookWasDownloaded());
    }
}

} // namespace
} // namespace fablewick
