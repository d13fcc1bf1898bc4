// Saved progress against a book that has been edited, or broken, since.

#include "core/texts/Localiz.h"
#include "platform/json/Json.h"
#include "tests/support/journey/EditedBookJourney.h"

#include <map>

namespace fablewick {
namespace {

const QString Courage = "Currency.Courage";

// Between "a" and "b" the player gains 2 Courage. The tests use this as a mark: 2 means that the
// progress was kept, 0 that the chapter began again.
TestChapter Original() {
    return TestChapter()
        .Line("a", {"gain"})
        .Do("gain", "Currency.Courage += 2;", {"b"})
        .Line("b", {"c"})
        .Line("c", {"scene"});
}

/// The player has stopped at line "b" of the original.
class ChangedBook : public EditedBookJourney {
public:
    // The order matters. The book is read while "Old.flag" exists, so that variable goes into the
    // saved progress; only then does the edition swap it for "New.count". The swap waits in the
    // edition until a test publishes it.
    ChangedBook() {
        edition.base.GlobalVariables.push_back({"Old", {}, {{"flag", "Boolean", "True"}}});
        Read(Original());
        NextLine();
        edition.base.GlobalVariables.back() = {"New", {}, {{"count", "Integer", "7"}}};
    }

    /// As after a change of language: the chapter under way is taken in the new version too.
    void RestartWithoutTheOldPackages() {
        // Both the new edition and the edited state have to be in place before the restart, which
        // reads them.
        edition.Publish();
        // Drops what the saved book remembers of its downloaded chapter. With that kept, the
        // chapter under way would go on in its old version, as the first test shows.
        EditSavedState(
            [](SaveLoadData& state) { state.Books.at(0)->ClearAssetsGridAndDonloadedChapterInfo(); });
        Restart();
        WaitForStartUp();
    }

    // Compares the beginning only, as the window may add more after the text of the key.
    bool Says(const char* key) const {
        const auto labels = FindAll("InformationWindow/Text");
        return !labels.empty() && labels[0]->property("text").toString().startsWith(Localiz::G(key));
    }
    // Waits for the expected text before it closes anything, so a different message fails the test
    // and is not closed by mistake.
    void CloseMessage(const char* key) {
        WaitUntil(key, [&] { return Says(key); });
        Tap("InformationWindow/CloseButtonBig");
    }
};

TEST_F(ChangedBook, AChapterUnderWayEndsInItsOwnVersionAndTheNextStartsInTheNew) {
    edition.SetChapter(1, TestChapter().Line("rewritten", {"scene"}));
    edition.SetChapter(2, TestChapter().Line("sequel", {"scene"}));
    edition.Publish();

    // A plain restart, with the record of the old packages left in place: this is what lets line
    // "b" go on although the new first chapter no longer has it.
    RestartIntoBook();
    EXPECT_EQ(CurrentLine(), "b");
    ReadToChapterEnd();
    ContinueToNextChapter();

    EXPECT_EQ(CurrentLine(), "sequel");
    EXPECT_EQ(Variable(Courage), 2);
    // A variable that is new to the book starts from its declared value, one that the book has
    // dropped leaves the progress, and Courage keeps what was earned.
    EXPECT_EQ(Variable("New.count"), 7);
    EXPECT_FALSE(SavedPoint()->GlobalVariables.contains("Old.flag"));
}

TEST_F(ChangedBook, ALineThatIsStillThereIsResumedWithItsNewText) {
    // "b" now comes second, behind a line the player has not seen, so the place must be found by
    // its id and not by its position or the chapter's start.
    TestChapter edited = TestChapter().Line("inserted", {"b"}).Line("b", {"scene"});
    edited.strings.Data["b.Text"] = "Better words";
    edition.SetChapter(1, edited);

    RestartWithoutTheOldPackages();
    WaitForBook();
    WaitForStory();

    EXPECT_EQ(CurrentLine(), "b");
    EXPECT_THAT(Text("TellerBlock/Text"), HasText("Better words"));
    EXPECT_EQ(Variable(Courage), 2);
}

class BookRecovery : public ChangedBook, public testing::WithParamInterface<Phone> {};
ON_EVERY_PHONE(BookRecovery);

TEST_P(BookRecovery, ALineThatIsGoneRestartsTheChapterAndCompensatesAnOlderPlayer) {
    phone = GetParam();
    edition.SetChapter(1, TestChapter().Line("rewritten", {"scene"}));
    // Makes the player one from before the recovery existed, which is the condition for the gift.
    EditSavedState([](SaveLoadData& state) { state.Stats.BookLoadSolverExistAtFirstInstall = false; });

    RestartWithoutTheOldPackages();
    WaitUntil("the gift", [this] { return Says("StoryRecoveringAfterCrashText"); });
    Screenshot("story-recovery-gift");
    CloseMessage("StoryRecoveringAfterCrashText");
    Screenshot("story-recovery-rate");
    Tap("AskWindow/ConfirmButton");

    EXPECT_EQ(CurrentLine(), "rewritten");
    // The restarted chapter no longer contains the step that gave Courage, and the gain from the
    // first reading has been taken back.
    EXPECT_EQ(Variable(Courage), 0);
    // The first number is the balance before the recovery and the second the gift, here and for
    // the keys.
    EXPECT_EQ(SavedState().Currencies.Diamonds, 30 + 50);
    EXPECT_EQ(SavedState().Currencies.Keys, 5 + 5);
    // Confirming in the window that asks for a rating opens an address, and exactly one.
    EXPECT_EQ(openedAddresses.size(), 1);
}

TEST_P(BookRecovery, APlaceOfALaterChapterMovesTheBookOnWithoutAKey) {
    phone = GetParam();
    edition.meta.Locations.push_back({.AID = "later", .ID = 77});
    // Chapters count from 0 here, so the place is listed for the second chapter, while the script
    // of the first one goes there. SetChapter counts from 1.
    edition.grid.Chapters.at(1).LocationsIDs.emplace_back("later");
    // The same step that fails also takes 9 of Premium. The balance of 30 checked below shows that
    // the player does not pay for a step that could not be finished.
    edition.SetChapter(1, TestChapter()
                              .Line("b", {"go"})
                              .Do("go", "Location.loc = 77; Currency.Premium -= 9;", {"c"})
                              .Line("c", {"scene"}));
    // The second chapter fails too, one line in, since its jump leads to an id that does not
    // exist.
    edition.SetChapter(2, TestChapter().Line("sequel", {"broken"}).Jump("broken", "gone"));
    RestartWithoutTheOldPackages();
    WaitForBook();
    NextLine();

    WaitUntil("the next chapter", [this] { return CurrentLine() == "sequel"; });
    Screenshot("story-recovery-notice");
    CloseMessage("StoryRecoveringIntroWindowText");
    EXPECT_EQ(SavedPoint()->CurrentChapterIndex, 1);
    // Moving on normally costs a key; after a failure of the book the balance stays at 5.
    EXPECT_EQ(SavedState().Currencies.Keys, 5);
    EXPECT_EQ(SavedState().Currencies.Diamonds, 30);

    // So soon after a recovery, another would not help.
    NextLine();
    Screenshot("story-error");
    // One chapter failed, not the catalogue: the window does not say that the stories could not load.
    EXPECT_THAT(Text("InformationWindow/Text"), testing::Not(HasText(std::map<QString, QString>{
                                                    {"en", "stories"},
                                                    {"ru", "истори"},
                                                    {"de", "Geschichten"},
                                                    {"fr", "histoires"},
                                                    {"es", "historias"}}.at(phone.language))));
    CloseMessage("DownloadBundleErrorMsg");
    // The second failure leaves the place at the last line that could be shown, so nothing read is
    // lost.
    EXPECT_EQ(SavedPoint()->EntryObjectID, "sequel");
}

TEST_P(BookRecovery, AnAmbienceThatNoChapterListsMovesTheBookOn) {
    phone = GetParam();
    // The place is known to the book's meta data but, unlike the one in the test before, is added
    // to no chapter's list.
    edition.meta.Locations.push_back({.AID = "unlisted", .ID = 78, .SoundIdleName = "wind"});
    edition.SetChapter(
        1, TestChapter().Line("b", {"go"}).Do("go", "Location.loc = 78;", {"c"}).Line("c", {"scene"}));
    edition.SetChapter(2, TestChapter().Line("sequel", {"scene"}));
    RestartWithoutTheOldPackages();
    WaitForBook();
    NextLine();

    WaitUntil("the next chapter", [this] { return CurrentLine() == "sequel"; });
    CloseMessage("StoryRecoveringIntroWindowText");
    EXPECT_EQ(SavedPoint()->CurrentChapterIndex, 1);
    EXPECT_EQ(SavedState().Currencies.Keys, 5);
}

// How a damaged book ends: refused with a message and the saved place untouched, refused after one
// recovery has been tried, or read to the end in spite of the damage.
enum class Outcome { ErrorWindow, RecoveryThenErrorWindow, ReadsOn };

/// The original chapter's graph, and that many more objects of that kind, each of an id of its own.
QByteArray OriginalAnd(std::size_t more, AJType kind) {
    QByteArray flow = Json::Write(Original().flow);
    // Takes off the closing "]}" so that objects can be added to the list, and the return puts it
    // back. This needs the list to be the last member and not empty, as each addition begins with
    // a comma.
    flow.chop(2);
    for (std::size_t i = 0; i < more; ++i)
        flow += QString(R"(,{"EType":%1,"Properties":{"Id":"more%2"}})").arg(int(kind)).arg(i).toUtf8();
    return flow + "]}";
}

// Puts the choice at "b", the saved place, so that the reader would meet it at once. Each answer
// is a line of its own that leads to the end.
TestChapter OneChoiceOf(std::size_t answers) {
    TestChapter chapter;
    QStringList ids;
    for (std::size_t i = 0; i < answers; ++i)
        ids << QString("answer%1").arg(i);
    chapter.Line("b", ids);
    for (const QString& id : ids)
        chapter.Line(id, {"scene"});
    return chapter;
}

struct Damage {
    const char* name;
    Outcome outcome;
    // A plain function pointer, so the lambdas in the table can capture nothing and must work on
    // the edition they are given.
    void (*apply)(BookEdition&);

    // Found by GoogleTest through the argument's type; a failure then shows the name and not the
    // bytes of the struct.
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

// Each entry spoils the edition after the player has stopped at "b" with 2 Courage. The names
// become parts of test names, so they must differ and hold only letters, digits and underscores.
const Damage Damages[] = {
    {"MissingMeta", Outcome::ErrorWindow, [](BookEdition& book) { book.SetFile("Bin/Meta.json", {}); }},
    {"MissingStrings", Outcome::ErrorWindow,
     [](BookEdition& book) { book.SetFile("Chapter1/Strings/", {}); }},
    {"MalformedFlow", Outcome::ErrorWindow,
     [](BookEdition& book) { book.SetFile("Chapter1/Flow.json", R"({"Objects": [{)"); }},
    {"EmptyGrid", Outcome::ErrorWindow, [](BookEdition& book) { book.grid.Chapters.clear(); }},
    {"DuplicateId", Outcome::ErrorWindow,
     [](BookEdition& book) { book.SetChapter(1, Original().Line("b", {})); }},
    {"BadVariable", Outcome::ErrorWindow,
     [](BookEdition& book) { book.base.GlobalVariables.back().Variables[0].Value = "seven"; }},
    {"UnusableTemplate", Outcome::ErrorWindow,
     [](BookEdition& book) {
         book.meta.StandartizedUI = false;
         book.meta.UniqueID = "Nobody";
     }},
    {"DanglingConnection", Outcome::RecoveryThenErrorWindow,
     [](BookEdition& book) { book.SetChapter(1, TestChapter().Line("b", {"gone"})); }},
    {"NoEntryPoint", Outcome::RecoveryThenErrorWindow,
     [](BookEdition& book) {
         // The chapter has lost the saved line, and the next statement removes the entry points,
         // so neither the old place nor a fresh start can be found.
         book.SetChapter(1, TestChapter().Line("other", {"scene"}));
         book.meta.ChaptersEntryPoints.clear();
     }},
    {"MoreAnswersThanItMayHave", Outcome::ErrorWindow,
     [](BookEdition& book) { book.SetChapter(1, OneChoiceOf(FlowBudget::Answers + 1)); }},
    {"MoreObjectsThanItMayHave", Outcome::ErrorWindow,
     [](BookEdition& book) {
         // The original's own objects come on top of these, so the total is above the budget by
         // more than one.
         book.SetFile("Chapter1/Flow.json", OriginalAnd(FlowBudget::Objects + 1, AJType::Other));
     }},
    {"MoreLinesThanItMayHave", Outcome::ErrorWindow,
     [](BookEdition& book) {
         book.SetFile("Chapter1/Flow.json", OriginalAnd(FlowBudget::Lines + 1, AJType::DialogueFragment));
     }},
    {"MoreListEntriesThanItMayHave", Outcome::ErrorWindow,
     [](BookEdition& book) {
         TestChapter chapter = Original();
         // The attachments alone reach the budget; the entries of the chapter's other lists take
         // it over.
         chapter["b"].Attachments.resize(FlowBudget::Entries);
         book.SetChapter(1, chapter);
     }},
    {"CheckpointThatIsJumpedBackTo", Outcome::RecoveryThenErrorWindow,
     [](BookEdition& book) {
         // The jump returns to a step that sets a checkpoint, so the walk goes round without ever
         // reaching a line to show.
         book.SetChapter(1, TestChapter().Do("b", "Checkpoint;", {"back"}).Jump("back", "b"));
     }},
    {"LoopWithoutALine", Outcome::RecoveryThenErrorWindow,
     [](BookEdition& book) {
         book.SetChapter(1, TestChapter().Jump("b", "loop").Scene("loop").Jump("again", "scene"));
     }},
    {"MissingPictures", Outcome::ReadsOn,
     [](BookEdition& book) {
         book.SetFile("Chapter1/Locations/", {});
         book.SetFile("Chapter1/Characters/", {});
         book.SetFile("Chapter1/Sounds/", {});
         // The script visits a place and lets a character speak, so the missing files are really
         // asked for.
         TestChapter chapter =
             TestChapter()
                 .Line("b", {"go"})
                 .Do("go", QString("Location.loc = %1;").arg(book.meta.Locations[0].ID), {"c"})
                 .Line("c", {"scene"});
         // Needs a character named "Main" in the edition, as the search result is used directly.
         chapter["c"].Speaker =
             std::ranges::find(book.meta.Characters, QString("Main"), &AJMetaCharacterData::BaseNameInAtlas)
                 ->AID;
         book.SetChapter(1, chapter);
     }},
    {"UnknownNames", Outcome::ReadsOn,
     [](BookEdition& book) {
         TestChapter chapter = TestChapter()
                                   .Line("b", {"go"})
                                   .Do("go", "Location.loc = 999; No.such = 1; Currency.Courage /= 0;", {"c"})
                                   .Line("c", {"scene"});
         chapter["c"].Speaker = "nobody";
         book.SetChapter(1, chapter);
         book.meta.CurrenciesInOrderOfUI.clear();
     }},
};

class BrokenBook : public ChangedBook, public testing::WithParamInterface<Damage> {};
// The empty first argument means no prefix, so a test is called by the name of its damage alone.
INSTANTIATE_TEST_SUITE_P(, BrokenBook, testing::ValuesIn(Damages),
                         [](const auto& test) { return test.param.name; });

TEST_P(BrokenBook, NeverTrapsTheReaderOrTakesTheirProgress) {
    const Outcome outcome = GetParam().outcome;
    // The damage only changes the edition; it reaches the player when the next call publishes it.
    GetParam().apply(edition);
    RestartWithoutTheOldPackages();

    if (outcome == Outcome::ReadsOn) {
        WaitForBook();
        WaitForStory();
        ReadToChapterEnd();
        EXPECT_EQ(Variable(Courage), 2);
        return;
    }
    CloseMessage("DownloadBundleErrorMsg");
    WaitFor("StartScreen");
    // However it loops, the walk gives up within its budget of moves, as few places as it may restore.
    EXPECT_LT(LogCapture::Lines().filter("ChangleLocation").size(), AJFlowPlayer::StepBudget);
    EXPECT_FALSE(Book().IsOpeningRightNow);
    // The log gets this mark once when a recovery is tried and not at all when the book is refused
    // outright, which tells the two outcomes apart.
    EXPECT_EQ(LogCapture::Lines().filter("!!_max_index").size(), outcome == Outcome::ErrorWindow ? 0 : 1);
    // The chapter had been paid for before the book broke, so no second key may go and the payment
    // must stay on record.
    EXPECT_EQ(SavedState().Currencies.Keys, 5);
    EXPECT_TRUE(SavedState().Books.at(0)->WasCurrentChapterPaid);
    EXPECT_EQ(SavedPoint()->CurrentChapterIndex, 0);
    // A recovery may move the place within the chapter, so the exact line and the variables are
    // compared only where none was tried.
    if (outcome == Outcome::ErrorWindow) {
        EXPECT_EQ(SavedPoint()->EntryObjectID, "b");
        EXPECT_EQ(SavedPoint()->GlobalVariables.at(Courage), 2);
    }
}

} // namespace
} // namespace fablewick
