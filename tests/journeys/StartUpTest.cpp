/*
 * Starts the whole game against a scripted web server and a phone that the test controls, then
 * checks which requests went out, which window came up and what was saved. A test first sets the
 * server's rules, the language and the data folder, then launches, and waits for a window or a
 * condition before it checks anything. The data folder carries state from one launch to the next,
 * so a test that needs another new player changes it. Edits of the catalogue run when it is
 * served, so a variable captured by reference can change what a later launch receives.
 */
#include "core/analytics/AB_Controller.h"
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "menu/MenuUIController.h"
#include "menu/prebook/PreBookUIController.h"
#include "platform/json/Json.h"
#include "platform/scene/Button.h"
#include "story/BookController.h"
#include "story/packages/BundlesManager.h"
#include "tests/support/journey/Journey.h"
#include <QDir>

namespace fablewick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The id must be in the catalogue, since the result of the search is dereferenced without a check
// for the end. The reference points into Books, so it must not be kept across a call that grows or
// shrinks that list.
ServerBookData& BookOf(ServerStoriesJSONData& catalogue, const QString& id) {
    return *std::ranges::find(catalogue.Books, id, &ServerBookData::UniqueID);
}

/// A rewrite of the served catalogue.
std::function<QByteArray(QByteArray)> Edited(void (*edit)(ServerStoriesJSONData&)) {
    // The served text must parse, as the result is dereferenced unchecked. Because `edit` is a
    // plain function pointer, only lambdas without captures fit here; tests that capture variables
    // use EditCatalogue.
    return [edit](const QByteArray& text) {
        auto catalogue = *Json::Read<ServerStoriesJSONData>(text);
        edit(catalogue);
        return Json::Write(catalogue);
    };
}

class StartingUp : public Journey {
protected:
    // Filters by substring and keeps the order of the requests. The list grows until a test clears
    // it, so a test that cares about one start clears the requests just before it.
    QStringList Downloads() const { return server.web.requests.filter("android/"); }

    // Keeps the order in which the menu lists its lines, which the tests compare as well as the
    // names.
    QStringList Lines() const {
        QStringList ids;
        for (const ServerGenreData& line : GC().ServerM->GetGenresList())
            ids += line.ID;
        return ids;
    }

    // The old requests are cleared first, or the wait below would be satisfied at once by one of
    // them.
    void Refresh() {
        server.web.requests.clear();
        GC().UpdateJSONInfo();
        WaitUntil("the catalogue is asked for", [this] { return !server.web.requests.isEmpty(); });
        // Ends after three frames in a row with nothing awaited from outside, because one reply
        // may lead to the next request a frame later. A busy frame sets the count back to 0:
        // quiet, quiet, busy, quiet, quiet, quiet takes six steps.
        for (int quiet = 0; quiet < 3; Step())
            quiet = platform().loop.IsAwaitingOutside() ? 0 : quiet + 1;
    }
};

TEST_F(StartingUp, ASecondStartAsksNothingAndDownloadsNoPackage) {
    LaunchAsNewPlayer();
    // The pattern has to match the whole request, so nothing may come before the path or after the
    // fourteen digits.
    EXPECT_THAT(server.web.requests.first().toStdString(),
                testing::MatchesRegex("/english/release/stories.json\\?cr=[0-9]{14}"));
    EXPECT_THAT(Downloads(), Contains(HasText("/android/release/verdane_1/verdane_1_preview_v")));
    EXPECT_THAT(Downloads(), Not(Contains(HasText("newbooksoon")))) << "that one is shipped";
    EXPECT_FALSE(GC().LocalizC->GetBookName("Verdane_1").isEmpty());
    EXPECT_TRUE(GC().ServerM->IsNewGenreExist("Mystery")->BckgSprite);
    EXPECT_EQ(OpenPreferences()->GetInt("ShowPolicyNew"), 1);

    // Leaves only the second start's requests to be checked. Downloads() looks at package paths
    // alone, so a request for the catalogue would not fail the test.
    server.web.requests.clear();
    Restart();
    WaitFor("ChooseFirstStoryWindow");
    EXPECT_THAT(Downloads(), testing::IsEmpty());
    EXPECT_TRUE(GC().ServerM->getBookInfoByID("Verdane_1")->PreviewInfo.GetSliderBanner());
}

TEST_F(StartingUp, WithoutANetworkWaitsUntilThereIsOne) {
    PrepareReturningPlayer();
    server.SetOnline(false);
    Launch();
    Tap("NetworkErrorWindow/Button");
    // The button can be pressed again only when the check is over, so this is the sign that the
    // text now shows its result and that a second tap will count.
    WaitUntil("the check has ended",
              [this] { return Get<Button>("NetworkErrorWindow/Button").IsInteractable(); });
    EXPECT_EQ(Text("NetworkErrorWindow/Text"), Localiz::G("NoConnectionText"));

    server.SetOnline(true);
    Tap("NetworkErrorWindow/Button");
    WaitForStartUp();
    EXPECT_FALSE(IsShown("NetworkErrorWindow"));
}

TEST_F(StartingUp, ThatLosesTheNetworkDuringItsDownloadsWaitsUntilThereIsOneAgain) {
    PrepareReturningPlayer();
    // Holds the preview's request open, so that the network can be cut while a download is under
    // way. The short timeout below keeps the wait for the failure brief.
    server.web.Stall("verdane_1_preview");
    Launch({"--set=net.timeout=1"});
    WaitUntil("a preview is asked for",
              [this] { return !server.web.requests.filter("verdane_1_preview").isEmpty(); });
    server.SetOnline(false);
    WaitFor("NetworkErrorWindow");
    // Losing the network has to lead to the window that offers another try, not to the error
    // window, whose closing quits the game.
    EXPECT_FALSE(IsShown("InformationWindow"));

    // The stall must go before the retry, or the same preview would hang again with the network
    // back.
    server.web.ClearRules();
    server.SetOnline(true);
    Tap("NetworkErrorWindow/Button");
    WaitForStartUp();
    EXPECT_FALSE(quitRequested);
    EXPECT_TRUE(GC().ServerM->getBookInfoByID("Verdane_1")->PreviewInfo.GetPreviewCover());
}

TEST_F(StartingUp, GoesOnWhenOnlyTheSecondProbePageAnswers) {
    // With the first page answering 503, the expected requests show it tried twice before the
    // second page gets its turn.
    server.web.Answer("probe-1", "", 503);
    LaunchAsReturningPlayer({}, {"--set=time.servers=127.0.0.1:1"});
    EXPECT_THAT(server.web.requests.first(3), ElementsAre("/probe-1.html", "/probe-1.html", "/probe-2.html"));
    EXPECT_TRUE(LogCapture::Contains("got time from server"));
}

TEST_F(StartingUp, AServerThatFailsEndsInTheErrorWindowAndLosesNothing) {
    ScriptedWeb& web = server.web;
    // Changes the lowest bit of the middle byte and leaves the length as it was, so only a check
    // of the content can notice the damage. The array must not be empty, as there would be no byte
    // to change.
    const auto flipAByte = [](QByteArray bytes) {
        bytes[bytes.size() / 2] ^= 1;
        return bytes;
    };
    // Each row pairs a rule for the server with a piece of the message it must lead to. The
    // lambdas only run in the loop below, so building the table changes nothing on the server.
    const std::pair<Action, const char*> faults[] = {
        {[&] { web.Answer("stories.json", "", 404); }, "stories.json HTTP 404"},
        {[&] { web.Stall("stories.json"); }, "stories.json The server did not answer"},
        {[&] { web.Answer("stories.json", ""); }, "stories parse error"},
        {[&] { web.Answer("stories.json", R"({"Books": {)"); }, "stories parse error"},
        {[&] { web.Answer("stories.json", "[]"); }, "stories parse error"},
        // Sound catalogues that describe more than a real one ever needs.
        {[&] {
             web.Rewrite("stories.json", [](const QByteArray& text) {
                 // Trailing spaces keep the JSON valid, so only its size can be refused. The sum
                 // comes to exactly one byte over the limit: a text of 1000 bytes gets Bytes - 999
                 // spaces and ends at Bytes + 1.
                 return text + QByteArray(CatalogueBudget::Bytes - text.size() + 1, ' ');
             });
         },
         "stories.json The reply is too large"},
        {[&] {
             web.Rewrite("stories.json", Edited([](ServerStoriesJSONData& catalogue) {
                             // One book over the limit. The new entries are empty, so the reply
                             // stays small and does not fail for its size in bytes instead.
                             catalogue.Books.resize(CatalogueBudget::Books + 1);
                         }));
         },
         "stories parse error"},
        {[&] {
             web.Rewrite("stories.json", Edited([](ServerStoriesJSONData& catalogue) {
                             catalogue.Genres.resize(CatalogueBudget::Lines + 1);
                         }));
         },
         "stories parse error"},
        {[&] {
             web.Rewrite("stories.json", Edited([](ServerStoriesJSONData& catalogue) {
                             // The list of books inside a single line is held to the same limit as
                             // the catalogue's own list.
                             catalogue.Genres[0].Books.resize(CatalogueBudget::Books + 1);
                         }));
         },
         "stories parse error"},
        {[&] {
             web.Rewrite("stories.json", Edited([](ServerStoriesJSONData& catalogue) {
                             // Entries itself, with nothing added, is already too many for this
                             // one list.
                             catalogue.Books[0].UpdatesWeekly.resize(CatalogueBudget::Entries);
                         }));
         },
         "stories parse error"},
        {[&] { web.Cut("verdane_1_preview"); }, "/verdane_1_preview_v"},
        {[&] { web.Answer("verdane_1_preview", "<html>Sign in</html>"); }, "damaged asset bundle"},
        {[&] { web.Rewrite("verdane_1_preview", flipAByte); }, "damaged asset bundle"},
        {[&] { web.Answer("newgenres", "", 500); }, "HTTP 500"},
    };
    PrepareReturningPlayer();
    // Taken once, before the first fault, so every row is compared with the same untouched state
    // and damage from an earlier row would not go unnoticed.
    const QByteArray document = SavedDocument();
    for (const auto& [breakServer, message] : faults) {
        // The rule has to be in place before the launch, because the requests go out during
        // start-up.
        breakServer();
        Launch({"--set=net.timeout=1"});
        EXPECT_THAT(Text("InformationWindow/Text"), HasText(message));
        Tap("InformationWindow/CloseButton");
        EXPECT_TRUE(quitRequested) << message;
        EXPECT_EQ(SavedDocument(), document) << message;
        // Without this the next row would meet two faults at once, and the last launch would not
        // find a working server.
        web.ClearRules();
    }
    // The same player starts normally once the server works, so none of the failed starts left
    // anything behind that blocks a later one.
    Launch();
    WaitForStartUp();
    EXPECT_TRUE(GC().ServerM->getBookInfoByID("Verdane_1")->PreviewInfo.GetPreviewCover());
}

TEST_F(StartingUp, ACachedPackageThatDoesNotOpenIsDownloadedAgain) {
    LaunchAsReturningPlayer();
    // What the first start had to fetch is the expected list for the start with damaged files, in
    // the same order.
    const QStringList downloads = Downloads();
    Quit();
    // Done after quitting, when the files are no longer in use. Each file still exists at half its
    // size, so finding it by name is not enough to count as having it.
    for (const QFileInfo& file : QDir(TemporaryPath(dataFolder + "/packages")).entryInfoList(QDir::Files))
        QFile::resize(file.filePath(), file.size() / 2);

    server.web.requests.clear();
    Restart();
    WaitForStartUp();
    EXPECT_EQ(Downloads(), downloads);
}

TEST_F(StartingUp, APreviewThatIsSlowToComeHoldsBackNoOther) {
    server.web.Stall("verdane_1_preview");
    PrepareReturningPlayer();
    Launch();
    // Asked for one after another, the rest would wait for it until it timed out.
    WaitUntil("the next book's preview is asked for",
              [this] { return Downloads().filter("_preview_").size() > 1; });
    // The stalled preview counts as one of the two requests awaited above, so this names the
    // other. The stall is never lifted, which is why the start cannot have finished.
    EXPECT_FALSE(Downloads().filter("brivant_1_preview").isEmpty());
    EXPECT_FALSE(GC().HasStarted());
}

TEST_F(StartingUp, AnOddCatalogueStillGivesAMenu) {
    phone.language = "fr";
    EditCatalogue([](ServerStoriesJSONData& catalogue) {
        // One real book and one that the catalogue does not have. The line must survive the
        // unknown name, and the index of 99, far past the last line, must still place the chat
        // stories after it.
        catalogue.Genres = {{"Mystery", {"Verdane_1", "Nobody"}}};
        catalogue.ChatStoriesBlockIndex = 99;
        catalogue.HardOffers.AB_Mode = "unknown";
        BookOf(catalogue, "Verdane_1").UpdatesWeekly = {};
        // Not a date. It must read as the default DateTime further down instead of stopping the
        // start.
        BookOf(catalogue, "Verdane_1").UpdateDate_UTC = "soon";
        // The two versions lie on either side of the limit: a book that asks for 50 is ready for
        // this client and one that asks for 51 is not.
        BookOf(catalogue, "Verdane_1").MinClientVersion = 50;
        BookOf(catalogue, "Morvaine_1").MinClientVersion = 51;
        BookOf(catalogue, "Brivant_1").AdditionalLocalizes = {"German"};
        // A version becomes part of a package's path, so a book whose version holds path steps is
        // left out of the menu. The book named ".." below is left out too.
        BookOf(catalogue, "Harrowin_1").Profiles.Public.Versions.PreviewVersion = "1/../../x";
        catalogue.Books.push_back({.UniqueID = "..", .AdditionalLocalizes = {"English"}});
    });
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.HOM_Data.CondifID.clear(); });

    const ServerManager& books = *GC().ServerM;
    EXPECT_THAT(Lines(), ElementsAre("Recent", "Mystery", "ChatStories", "DatesBlock"));
    for (const char* leftOut : {"Brivant_1", "Harrowin_1", ".."})
        EXPECT_EQ(books.getBookInfoByID(leftOut), nullptr) << leftOut;
    // The phone is set to French: Morvaine_1 has it, while Verdane_1 falls back to English.
    EXPECT_EQ(books.GetAvailableLanguageForThisBook("Verdane_1"), "English");
    EXPECT_EQ(books.GetAvailableLanguageForThisBook("Morvaine_1"), "French");
    EXPECT_TRUE(books.getBookInfoByID("Verdane_1")->IsReadyForThisClientVersion);
    EXPECT_FALSE(books.getBookInfoByID("Morvaine_1")->IsReadyForThisClientVersion);
    EXPECT_THAT(books.GetBooksInProgress(), Not(Contains("Verdane_1")));
    EXPECT_EQ(books.getBookInfoByID("Verdane_1")->Profile.GetNextUpdateDate(false), DateTime{});
    // The name is built from the id even though this book was left out of the menu. Version 1A
    // gives the folder v1A, then the id in small letters, the chapter and the version again; a
    // version with path steps gives an empty name.
    EXPECT_EQ(books.GetRelevantBundleName("Brivant_1", BundleTypeE::Chapter, 3, "1A"),
              "v1A/brivant_1_chapter3_v1A");
    EXPECT_EQ(books.GetRelevantBundleName("Brivant_1", BundleTypeE::Bin, -1, "../1"), "");
}

TEST_F(StartingUp, ARefreshThatFailsOrIsOvertakenLeavesEveryBookItsPreview) {
    LaunchAsReturningPlayer();
    // Edited after the launch, so the previews are already loaded and only the refresh meets a
    // version that cannot be fetched.
    EditCatalogue([](ServerStoriesJSONData& catalogue) {
        catalogue.Books.front().Profiles.Public.Versions.PreviewVersion = "missing";
    });
    Refresh();
    // The new version has been taken over although its package failed, so the cover checked next
    // is the one loaded before the refresh.
    EXPECT_EQ(GC().ServerM->AvailableBooks.front()->Versions.PreviewVersion, "missing");
    for (const auto& book : GC().ServerM->AvailableBooks)
        EXPECT_TRUE(book->PreviewInfo.GetPreviewCover()) << book->UID;
    EXPECT_FALSE(IsShown("InformationWindow") || IsShown("LightLoadingScreen"));

    server.web.ClearRules();
    QStringList answered;
    for (const char* read : {"earlier", "later"})
        GC().ServerM->GetIndexBooksData(nullptr, [&answered, read](const auto&) { answered += read; }, {});
    WaitUntil("the later read ends", [&] { return !answered.isEmpty(); });
    // The extra frames give the overtaken read time to answer after all, which would add "earlier"
    // to the list.
    Step(5);
    EXPECT_THAT(answered, ElementsAre("later"));
}

TEST_F(StartingUp, ABooksPackagesArriveWithRisingProgressAndAreKept) {
    LaunchAsReturningPlayer();
    // Loads the book's packages and returns them. The callbacks write to local variables, so the
    // wait must come before the return. Progress may repeat a value but never fall, and must pass
    // through 0.7, 0.85 and 1.
    const auto load = [this] {
        PackageList packages;
        std::vector<float> progress;
        GC().BundlesM->LoadInitBundlesForBook(
            "Verdane_1", false, [&](PackageList loaded) { packages = loaded; },
            [&](float part) { progress.push_back(part); }, {});
        WaitUntil("the packages are there", [&] { return !packages.empty(); });
        EXPECT_TRUE(std::ranges::is_sorted(progress));
        EXPECT_THAT(progress, testing::IsSupersetOf(
                                  {testing::FloatEq(0.7f), testing::FloatEq(0.85f), testing::FloatEq(1)}));
        return packages;
    };
    const PackageList packages = load();
    // Stops the test here if the count is wrong, since the next line reads the second package by
    // index.
    ASSERT_EQ(packages.size(), 3u);
    EXPECT_TRUE(packages[1]->Contains("Meta"));
    EXPECT_EQ(SavedState().Books.at(0)->BinVersion,
              GC().ServerM->getBookInfoByID("Verdane_1")->Versions.BinVersion);

    // The packages are given back and the network is cut before the second load, so that it has to
    // work from what the first one kept on the device.
    for (const auto& package : packages)
        GC().BundlesM->ReleasePackage(package);
    server.SetOnline(false);
    EXPECT_TRUE(load()[1]->Contains("Meta"));
}

TEST_F(StartingUp, GroupsAreDrawnOnceAndForThePlatform) {
    // Captured by reference in the edit below: setting it later changes the group's value in the
    // catalogue that the next start receives.
    int value = 1;
    EditCatalogue([&](ServerStoriesJSONData& catalogue) {
        // Only the iOS side is filled in, so on Android the player keeps the usual 5 keys and the
        // version from the catalogue.
        const ServerABTestPlatforms onlyIOS{.iOS = {ABTestsState::Constant, value}};
        catalogue.ABTests = {{"KeysCountAtTheBeginning", onlyIOS}, {"Verdane1_ChDrawnTest", onlyIOS}};
        BookOf(catalogue, "Verdane_1").Profiles.Public.Versions.BinVersion = "1i1p7";
    });
    const auto binVersion = [this] {
        return GC().ServerM->getBookInfoByID("Verdane_1")->Versions.BinVersion;
    };
    LaunchAsNewPlayer();
    EXPECT_EQ(GC().DataC->Keys, 5);
    EXPECT_EQ(binVersion(), "1i1p7");
    EXPECT_EQ(GC().ABC->GetAB_GiftCalendarTest(), AB_GiftCalendarTest::Enabled);

    // A folder of its own makes this a new player, not the Android one carried on.
    dataFolder = "iPhone";
    LaunchAsNewPlayer({"--platform=ios"});
    EXPECT_EQ(GC().DataC->Keys, 8);
    GC().DataC->Save();
    // The catalogue now offers another value, but the group drawn at the first start holds, so the
    // version is still not the 1i1p7 that was served.
    value = 0;
    Restart();
    WaitFor("ChooseFirstStoryWindow");
    EXPECT_EQ(binVersion(), "1i1p8");
}

TEST_F(StartingUp, AsksForThePolicyThenWithoutTheSocialModuleForConsentOnceAndNeverInPro) {
    EditCatalogue([](ServerStoriesJSONData& catalogue) { catalogue.socialData = {}; });
    Launch();
    Tap("SocialPolicyWindow/ContinueButton");
    WaitFor("GDPRWindow/AcceptButton");
    // The choice of a first story must wait until consent has been given.
    EXPECT_FALSE(IsShown("ChooseFirstStoryWindow"));
    EXPECT_EQ(GC().DataC->Data.Currencies.Diamonds, 30) << "the state is made before the module starts";
    Tap("GDPRWindow/AcceptButton");
    WaitFor("ChooseFirstStoryWindow");

    // Both answers were saved, so neither window may come back.
    Restart();
    WaitFor("ChooseFirstStoryWindow");
    EXPECT_FALSE(IsShown("SocialPolicyWindow") || IsShown("GDPRWindow"));

    // A fresh folder brings the policy window back, which shows that only the consent is skipped
    // here.
    dataFolder = "pro";
    Launch({"--app-id=com.quorvane.fablewickpro"});
    Tap("SocialPolicyWindow/ContinueButton");
    WaitFor("ChooseFirstStoryWindow");
    EXPECT_FALSE(IsShown("GDPRWindow"));
}

TEST_F(StartingUp, TheFirstStoryDependsOnAnswerLinkLanguageAndCatalogue) {
    // Rows that differ in one column show what it decides. The link to Harrowin_1 is followed in
    // English but not in German, and when the story for a card is missing Verdane_1 takes its
    // place. With that gone too, the story is empty.
    const struct {
        const char* language;
        const char* card;
        QString linked;
        QStringList missing;
        QString story;
    } cases[] = {
        {"ru", "AdventureButton", "", {}, "Brivant_1"},
        {"ru", "AdventureButton", "", {"Brivant_1"}, "Verdane_1"},
        {"en", "AdventureButton", "Harrowin_1", {}, "Harrowin_1"},
        {"de", "AdventureButton", "Harrowin_1", {}, "Morvaine_1"},
        {"es", "AdventureButton", "", {}, "Morvaine_1"},
        {"es", "FantasyButton", "", {}, "Morvaine_1"},
        {"fr", "FantasyButton", "", {"Morvaine_1"}, "Verdane_1"},
        {"fr", "FantasyButton", "", {"Morvaine_1", "Verdane_1"}, ""},
    };
    // The edit holds a reference to this list and reads it when the catalogue is served, so each
    // row's assignment takes effect at its own launch.
    QStringList missing;
    EditCatalogue([&](ServerStoriesJSONData& catalogue) {
        std::erase_if(catalogue.Books,
                      [&](const ServerBookData& book) { return missing.contains(book.UniqueID); });
    });
    for (const auto& test : cases) {
        phone.language = test.language;
        missing = test.missing;
        // One more character for each row gives each an unused folder, and so a player who has not
        // chosen yet.
        dataFolder += u'+';
        LaunchAsNewPlayer({"--set=deeplink.url=fablewick://open?BookID=" + test.linked});
        ChooseFirstStory(test.card);
        EXPECT_EQ(SavedState().Stats.PlayerFirstStory, test.story);
        // Holds for the last row as well, where the choice is recorded although no story could be
        // found.
        EXPECT_TRUE(SavedState().Stats.PlayerHasChosenFirstStory);
        EXPECT_EQ(GC().BookC->BookID, test.story);
        // Only the sample in every language is spared the notice that it will open in English.
        EXPECT_EQ(IsShown("InformationWindow") &&
                      Text("InformationWindow/Text") == Localiz::G("UnvailableLanguageForBook"),
                  test.story == "Verdane_1" && test.language != QString("ru"))
            << test.language << " " << test.card;
    }
}

TEST_F(StartingUp, TheLastBookResumesOnlyWhenItsChapterIsPaidAndOut) {
    // The chapter index counts from 0, and a row without one has no snapshot, which resumes like
    // chapter 0. For this book index 1 is out for VIP players only, so the last two rows differ in
    // nothing but that.
    const struct {
        bool paid;
        std::optional<int> chapterIndex;
        bool vip;
        bool resumes;
    } cases[] = {{true, 0, false, true},
                 {true, std::nullopt, false, true},
                 {false, 0, false, false},
                 {true, 1, false, false},
                 {true, 1, true, true}};
    for (const auto& test : cases) {
        LaunchAsReturningPlayer([&](SaveLoadData& state) {
            state.VIPSubscriptionState = test.vip;
            state.Stats.LastOpenedStoryID = "Morvaine_1";
            BookLoadData& book = *state.Books.emplace_back(std::make_shared<BookLoadData>("Morvaine_1"));
            book.WasCurrentChapterPaid = test.paid;
            if (test.chapterIndex)
                book.Snapshots = {std::make_shared<StorySnapshot>(
                    StorySnapshot{.CurrentChapterIndex = *test.chapterIndex})};
        });
        // The message is the row's index, found from its address, so the loop has to go through
        // the rows by reference.
        EXPECT_EQ(GC().MenuUI->PreBookUI->CurrentBook == "Morvaine_1", test.resumes) << &test - cases;
    }
}

TEST_F(StartingUp, TheLastBookLoadsWhileItIsShownAndOpensWhenTheSecondIsOver) {
    PrepareReturningPlayer([](SaveLoadData& state) {
        state.Stats.LastOpenedStoryID = "Morvaine_1";
        state.Books.emplace_back(std::make_shared<BookLoadData>("Morvaine_1"))->WasCurrentChapterPaid = true;
    });
    Launch();
    const FrameLoop& loop = platform().loop;
    WaitUntil("the book is shown", [this] { return GC().MenuUI->PreBookUI->CurrentBook == "Morvaine_1"; });
    const double shown = loop.Time();
    WaitForBook();
    // Its packages come from the server meanwhile, and the frames keep to real time while they do.
    EXPECT_GE(loop.Time() - shown, 1 - FrameTime / 2);
    // If loading only began when the second was over, the time for the packages would be added to
    // it and break this limit.
    EXPECT_LE(loop.Time() - shown, 1 + 2 * FrameTime);
}

TEST_F(StartingUp, AResumedCharactersWordsComeAsSoonAsTheSlideOfTheirPortraitIsOver) {
    const auto words = [this] {
        return IsShown("SecondRoleBlock/Text") || IsShown("MainHeroBlock/TextBlock/Text");
    };
    LaunchAsReturningPlayer();
    OpenBook("Verdane_1");
    // Stopping on such a line puts it into the saved state, so the restart resumes on the slide
    // that is timed below.
    ReadUntil("a character's line", words);
    Restart();
    const FrameLoop& loop = platform().loop;
    WaitUntil("the book opens", [this] { return GC().BookC->IsOpeningRightNow; });
    const double opened = loop.Time();
    WaitUntil("the line's words", words);
    // The slide's first step counts its frame at once, and the words come a frame after its last.
    EXPECT_NEAR(loop.Time() - opened, 0.3, FrameTime / 2);
}

TEST_F(StartingUp, InTheCalendarsGroupTheLastBookResumesOnlyWhenTheCatalogueHasACalendar) {
    bool calendarOn = false;
    EditCatalogue([&](ServerStoriesJSONData& catalogue) { catalogue.CalendarData.Enabled = calendarOn; });
    // The player is the same in both passes, so only the catalogue's calendar can make the
    // difference.
    for (const bool on : {false, true}) {
        calendarOn = on;
        LaunchAsReturningPlayer([this](SaveLoadData& state) {
            state.ABTestsData = {
                {.ID = ABTestsIDE::GiftCalendarTest, .State = ABTestsState::Enabled, .Value = 1}};
            // Today's gift has been taken.
            state.CalendarData = {true, true, 3, 0, (clock.now + TimeSpan::FromHours(5)).Ticks};
            state.Stats.LastOpenedStoryID = "Morvaine_1";
            state.Books.emplace_back(std::make_shared<BookLoadData>("Morvaine_1"))->WasCurrentChapterPaid =
                true;
        });
        // When the book must not resume there is no event to wait for, so a fixed second gives a
        // wrong resume the time to show itself.
        Wait(1);
        EXPECT_EQ(GC().MenuUI->PreBookUI->CurrentBook == "Morvaine_1", on) << on;
    }
}

TEST_F(StartingUp, OnlyATesterHasTheTestersKeysAndCatalogue) {
    LaunchAsReturningPlayer();
    // The key adds one to the tester's 5 keys further down; here it must leave them alone.
    PressKey(Qt::Key_H);
    EXPECT_EQ(GC().DataC->Keys, 5);

    // Without this, first() below would return a request from the ordinary player's start.
    server.web.requests.clear();
    LaunchAsReturningPlayer({}, {"--tester"});
    EXPECT_THAT(server.web.requests.first(), HasText("/english/debug/stories.json"));
    PressKey(Qt::Key_H);
    EXPECT_EQ(SavedState().Currencies.Keys, 6);

    server.web.requests.clear();
    LaunchAsReturningPlayer({}, {"--set=content.builtinCatalogue=true"});
    // With the built-in catalogue turned on, the start must get by without asking the server for
    // one.
    EXPECT_THAT(server.web.requests.filter("stories.json"), testing::IsEmpty());
}

} // namespace
} // namespace fablewick
