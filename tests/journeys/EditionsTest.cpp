#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "platform/storage/Files.h"
#include "story/BookController.h"
#include "tests/support/journey/Journey.h"
#include <QDirIterator>

namespace fablewick {
namespace {

const QString SeparateId = "--app-id=com.quorvane.fablewicksep.Verdane_1";

struct Edition {
    const char* name;
    QStringList arguments;
    CurrenciesData balances;
    const char* firstStory;
    bool chatStories;
    bool reportsAndCloud;

    // GoogleTest finds this by its name and shows the edition's name in messages; without it, it
    // would print the raw bytes of the struct.
    friend void PrintTo(const Edition& edition, std::ostream* out) { *out << edition.name; }
};

class Editions : public Journey, public testing::WithParamInterface<std::tuple<Edition, Phone>> {
protected:
    Editions() { phone = std::get<Phone>(GetParam()); }

    /// All that a stand-in has written into its folder.
    QByteArray Received(const QString& folder) const {
        // Joins the files of all subfolders in no fixed order, so the result is good for searching
        // only. A folder that was never made gives an empty text, which is how an edition that
        // sends nothing passes.
        QByteArray text;
        for (QDirIterator files(TemporaryPath(dataFolder + u'/' + folder), QDir::Files,
                                QDirIterator::Subdirectories);
             files.hasNext();)
            text += *ReadFile(files.next());
        return text;
    }
};

INSTANTIATE_TEST_SUITE_P(
    , Editions,
    testing::Combine(testing::Values(Edition{"Main", {}, {30, 5}, "Brivant_1", true, true},
                                     Edition{"ProOnIOS",
                                             {"--app-id=com.quorvane.fablewickpro", "--platform=ios"},
                                             {50, 12},
                                             "Brivant_1",
                                             false,
                                             true},
                                     Edition{"Separate", {SeparateId}, {80, 12}, "Verdane_1", false, false}),
                     testing::ValuesIn(JourneyPhones({Phones[0]}))),
    [](const auto& test) {
        // The edition's name comes first, then an underscore and the phone, which keeps the names
        // of all combinations apart.
        return std::get<Edition>(test.param).name + ('_' + JourneyPhoneName(std::get<Phone>(test.param)));
    });

TEST_P(Editions, GoFromTheFirstLaunchThroughAChapter) {
    const Edition& edition = std::get<Edition>(GetParam());
    // Beside the separate edition's own book, the one sample book in their language.
    const QString firstStory =
        QStringList{"fr", "de", "es"}.contains(phone.language) && !edition.arguments.contains(SeparateId)
            ? "Morvaine_1"
            : edition.firstStory;
    // With both lists empty, neither can have a say in the first book or the balances checked
    // below.
    EditCatalogue([](ServerStoriesJSONData& catalogue) {
        catalogue.ABTests.clear();
        catalogue.FDP_Books.clear();
    });
    LaunchAsNewPlayer(edition.arguments + WithoutAds);
    // The count is compared with a bool: exactly one such genre where the edition has chat
    // stories, none where it has not.
    EXPECT_EQ(std::ranges::count(GC().ServerM->GetGenresList(), "ChatStories", &ServerGenreData::ID),
              edition.chatStories);

    ChooseFirstStory("AdventureButton");
    PassIntro();
    EXPECT_EQ(SavedState().Stats.PlayerFirstStory, firstStory);
    EXPECT_EQ(SavedState().Currencies.Diamonds, edition.balances.Diamonds);
    EXPECT_EQ(SavedState().Currencies.Keys, edition.balances.Keys) << "the first chapter is free";

    // Long enough for the next save to go to the cloud as well.
    platform().loop.Tick(61);
    ReadToChapterEnd();
    Screenshot(QString("edition-") + edition.name);
    EXPECT_EQ(SavedState().Stats.TotalChaptersCount, 1);
    EXPECT_GT(SavedState().Currencies.Diamonds, edition.balances.Diamonds);
    // Checked both ways: the main edition must have sent a text such as "Brivant_1-1-v", and the
    // separate one must not have.
    EXPECT_EQ(Received("analytics").contains(firstStory.toUtf8() + "-1-v"), edition.reportsAndCloud);
    EXPECT_EQ(Received("cloud").contains("KeysData"), edition.reportsAndCloud);
}

using SeparateEdition = Journey;

TEST_F(SeparateEdition, AlwaysComesBackToItsBook) {
    LaunchAsNewPlayer(QStringList{SeparateId} + WithoutAds);
    ChooseFirstStory();
    PassIntro();
    ReadToChapterEnd();

    // With no key it comes back to the chapter's end, and stores nothing.
    EditSavedState([](SaveLoadData& state) { state.Currencies.Keys = 0; });
    // Noted before the restart, because coming back to the chapter's end must not pay its reward a
    // second time.
    const int diamonds = SavedState().Currencies.Diamonds;
    Restart();
    WaitFor("EndChapterWindow");
    EXPECT_EQ(GC().DataC->Diamonds, diamonds);

    // Now chapter 2 can be paid for: one of the three keys goes and two are left.
    EditSavedState([](SaveLoadData& state) { state.Currencies.Keys = 3; });
    RestartIntoBook();
    EXPECT_EQ(GC().BookC->GetCurrentChapterN(), 2);
    EXPECT_EQ(SavedState().Currencies.Keys, 2);

    // A finished book with no paid chapter under way leads to the closing window instead of back
    // into a chapter.
    EditSavedState([](SaveLoadData& state) {
        state.Books[0]->Finished = true;
        state.Books[0]->WasCurrentChapterPaid = false;
    });
    Restart();
    WaitFor("SeparateFinishStoryWindow");
}

} // namespace
} // namespace fablewick
