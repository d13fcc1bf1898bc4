/*
 * Walks through the main menu and what opens from it: tiles, slider, book and date pages, settings
 * and the questions asked on leaving. Saved state and catalogue are prepared before the launch in
 * most tests, and changed under the running menu in a few. Server answers can be replaced by
 * failures to see what a player keeps when a download breaks off. Payment for a chapter is
 * followed into the save, because keys, diamonds and the chapter's mark have to agree there.
 */
#include "core/net/ServerManager.h"
#include "core/sound/SoundController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "menu/MenuUIController.h"
#include "platform/base/OutsideText.h"
#include "platform/scene/ScrollArea.h"
#include "reader/UIBookInfo.h"
#include "story/BookController.h"
#include "tests/support/journey/Journey.h"

#include <QDir>

namespace fablewick {
namespace {

// The id must be in the catalogue, since the result of the search is dereferenced as it is. The
// reference points into Books and does not survive an insertion that makes the vector grow.
ServerBookData& BookOf(ServerStoriesJSONData& catalogue, const QString& id) {
    return *std::ranges::find(catalogue.Books, id, &ServerBookData::UniqueID);
}

using MenuScreens = PhoneJourney;
ON_EVERY_PHONE(MenuScreens);

TEST_P(MenuScreens, TheMenuAndWhatItOpensFit) {
    // A screen more than twice as high as wide runs as iOS, others as Android: 390 by 845 passes,
    // as 845 > 780, and 600 by 800 does not.
    const bool notch = phone.screen.height() > 2 * phone.screen.width();
    LaunchAsReturningPlayer(
        [](SaveLoadData& state) {
            ReadUpTo(state, "Verdane_1", 1);
            ReadUpTo(state, "Morvaine_1", 1);
            ReadUpTo(state, "Harrowin_1", 1).Finished = true;
        },
        {notch ? "--platform=ios" : "--platform=android", "--tester"});
    Screenshot("menu");
    auto& list = Get<ScrollArea>("MainScrollView");
    list.SetVerticalPosition(0.5);
    Screenshot("menu-middle");
    Tap("Footer/FBButton");
    EXPECT_EQ(openedAddresses, QStringList{"https://fablewick.example/community/facebook"});
    Screenshot("menu-end");
    // The placeholder of a book to come says so in the player's language, not in a picture.
    EXPECT_TRUE(IsShown("StartScreen/NewBookSoon/Border/SoonLabel"));

    for (const QString book : {"Verdane_1", "Morvaine_1", "Harrowin_1"}) {
        TapBook(book);
        Screenshot("prebook-" + book);
        Tap("PreBookWindow/CloseButton");
    }
    Tap("DatesBlock/Selwyn_1");
    // The dating story is in English and Russian only.
    const bool translated = QStringList{"en", "ru"}.contains(phone.language);
    // Unequal means exactly one of the two: the notice shows in a language without a translation
    // and stays away in the others.
    EXPECT_NE(IsShown("DatePage/LanguageNotice"), translated);
    Screenshot("date-page");
    PressBack();
    Tap("SettingsIcon");
    Screenshot("settings");
    PressBack();
    // Called directly, so that the window is pictured on the phones launched as iOS too.
    GC().MenuUI->OpenRateAndroidWindow();
    Screenshot("rate-android");
    Tap("AskWindow/CancelButton");
    PressBack();
    Screenshot("exit");
    Tap("AskWindow/CancelButton");
    EXPECT_FALSE(IsShown("AskWindow"));
    for (const QString book : {"Verdane_1", "Selwyn_1"}) {
        GC().MenuUI->ShowLoadingScreen(book);
        // A fixed progress keeps the picture the same from run to run, whatever is being
        // downloaded.
        GC().MenuUI->SetLoadinScreenProgress(60);
        Screenshot("loading-" + book);
    }
}

using MainMenu = Journey;

TEST_F(MainMenu, UnknownBooksCloseUpAndTheLastTileCanBeReached) {
    EditCatalogue([](ServerStoriesJSONData& catalogue) {
        // The first of the 40 tiles names a book that does not exist and the last one a book this
        // build is too old for; between them stand 38 that open normally.
        std::vector<QString> books(40, "Verdane_1");
        books.front() = "Nothing_1";
        books.back() = "Harrowin_1";
        catalogue.Genres.push_back({"Western", books});
        // One above the running build is the smallest version that it fails to meet.
        BookOf(catalogue, "Harrowin_1").MinClientVersion = GameController::BuildNumber + 1;
    });
    LaunchAsReturningPlayer();
    EXPECT_TRUE(IsShown("RecentLine/EmptyState"));
    EXPECT_EQ(Text("WesternLine/Title/Text"), Localiz::G("UpdateGameToSeeNewCategoryText"));
    // A screen reader hears a tile's book by name.
    EXPECT_EQ(Get<Node>("WesternLine/Verdane_1").AccessibleName(), GC().LocalizC->GetBookName("Verdane_1"));
    Tap("WesternLine/Harrowin_1");
    EXPECT_EQ(Text("InformationWindow/Text"), Localiz::G("NeedLastGameVersion"));
    EXPECT_FALSE(IsShown("PreBookWindow"));
}

TEST_F(MainMenu, TextsTooLongToShowAreCutAndIdsTooLongToBeRealAreLeftOut) {
    const QString longId = "Selwyn_" + QString(1000, u'1');
    EditCatalogue([&](ServerStoriesJSONData& catalogue) {
        // A copy, not a reference: it is changed without touching the real book, and push_back
        // below may move the elements of Books.
        ServerBookData book = BookOf(catalogue, "Selwyn_1");
        book.UniqueID = longId;
        catalogue.Books.push_back(book);
        // The overlong id shares its line with a real book, to show that only its tile is dropped
        // and not the line.
        catalogue.Genres.push_back({"Western", {longId, "Verdane_1"}});
        catalogue.DatesConfig.Dates.push_back({longId, longId});
    });
    // Five letters repeated twice LongestText times make a text ten times the limit. It is
    // inserted before the real name, so the shown part starts with these words.
    const QByteArray words = QByteArray("word ").repeated(OutsideText::LongestText * 2);
    ChangePackage("selwyn_1_preview", {{R"("BookName":")", R"("BookName":")" + words},
                                       {R"("BookDescription":")", R"("BookDescription":")" + words}});
    LaunchAsReturningPlayer();
    EXPECT_FALSE(GC().ServerM->getBookInfoByID(longId));
    EXPECT_TRUE(IsShown("WesternLine/Verdane_1"));
    EXPECT_FALSE(IsShown("WesternLine/" + longId));
    EXPECT_EQ(FindAll("DatesBlock/Content").at(0)->ChildCount(), 1);

    const QString name = Text("DatesBlock/Selwyn_1/DateName");
    // The ellipsis counts towards the limit: the cut text is exactly LongestText long with it.
    EXPECT_EQ(name.size(), OutsideText::LongestText);
    EXPECT_TRUE(name.startsWith("word word") && name.endsWith(u'…')) << name.left(20).toStdString();
    Tap("DatesBlock/Selwyn_1");
    EXPECT_EQ(Text("DatePage/Description").size(), OutsideText::LongestText);
    EXPECT_TRUE(LogCapture::Contains("too long"));
}

TEST_F(MainMenu, APreviewsTableTooLongForTextsThatAreOnlyShownIsNotRead) {
    // Read and cut, the table would hold up the frame that builds the menu for as long as it takes to inflate
    // and parse it: it is refused by the size that the package's directory gives it.
    const QByteArray words = QByteArray("word ").repeated(OutsideText::LongestTable / 5);
    ChangePackage("selwyn_1_preview", {{R"("BookName":")", R"("BookName":")" + words}});
    LaunchAsReturningPlayer();
    EXPECT_EQ(Text("DatesBlock/Selwyn_1/DateName"), "");
    EXPECT_TRUE(LogCapture::Contains("more than the 1048576 allowed"));
    EXPECT_TRUE(IsShown("DatesBlock/Selwyn_1"));
}

TEST_F(MainMenu, AnOverdueChapterReloadsTheCatalogueUntilItIsOut) {
    int chapters = 1;
    // The date is held by value and the number of chapters by reference, so the later change to 2
    // reaches the catalogue without another edit.
    EditCatalogue([&, due = clock.now - TimeSpan::FromDays(2)](ServerStoriesJSONData& catalogue) {
        ServerBookData& book = BookOf(catalogue, "Morvaine_1");
        book.UpdateDate_UTC = due.ToString("yyyy-MM-ddTHH:mm:ss");
        book.Profiles.Public.AvailableChaptersForVIP = chapters;
    });
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        state.VIPSubscriptionState = state.Stats.UserHasReadVIPChanges = true;
        ReadUpTo(state, "Morvaine_1", 1);
    });
    const auto reads = [this] { return server.web.requests.filter("stories.json").size(); };
    EXPECT_EQ(Text("Morvaine_1/LockVIPBlock/Text"), Localiz::G("FiveMinutesLabel"));
    // Ten seconds more than the five minutes on the label: the catalogue has been read once at the
    // launch and once when the time was up.
    Wait(310);
    EXPECT_EQ(reads(), 2);
    chapters = 2;
    // The chapter is out on the server, but the menu does not ask again within these 90 seconds.
    // The lock goes with the next read, which must fall in the 40 that follow.
    Wait(90);
    EXPECT_EQ(reads(), 2);
    WaitUntilGone("Morvaine_1/LockVIPBlock", 40);
}

TEST_F(MainMenu, AChapterYearsAwayReloadsNothing) {
    // 1200 days are over 103 billion milliseconds, far more than 32 bits hold. A wait that
    // overflowed could end at once and reload the catalogue again and again.
    EditCatalogue([due = clock.now + TimeSpan::FromDays(1200)](ServerStoriesJSONData& catalogue) {
        BookOf(catalogue, "Morvaine_1").UpdateDate_UTC = due.ToString("yyyy-MM-ddTHH:mm:ss");
    });
    LaunchAsReturningPlayer([](SaveLoadData& state) { ReadUpTo(state, "Morvaine_1", 1); });
    EXPECT_TRUE(IsShown("Morvaine_1/LockRegularBlock"));
    Wait(610);
    EXPECT_EQ(server.web.requests.filter("stories.json").size(), 1);
}

TEST_F(MainMenu, TheBackKeyClosesOneThingAtATimeAndThenAsks) {
    LaunchAsReturningPlayer();
    TapBook("Verdane_1");
    PressBack();
    EXPECT_FALSE(IsShown("PreBookWindow") || IsShown("AskWindow"));
    PressBack();
    // A second press while the question is open must not pass for a yes: quitting is requested by
    // the button alone.
    PressBack();
    EXPECT_FALSE(quitRequested);
    Tap("AskWindow/ConfirmButton");
    EXPECT_TRUE(quitRequested);
}

TEST_F(MainMenu, ABookThatLeavesTheCatalogueTakesItsWindowAlong) {
    LaunchAsReturningPlayer();
    TapBook("Harrowin_1");
    EditCatalogue([](ServerStoriesJSONData& catalogue) {
        std::erase_if(catalogue.Books,
                      [](const ServerBookData& book) { return book.UniqueID == "Harrowin_1"; });
    });
    GC().UpdateJSONInfo();
    WaitUntilGone("PreBookWindow");
    // The window that went by itself must leave nothing behind for the back key to close, so the
    // first press already brings the question.
    PressBack();
    EXPECT_TRUE(IsShown("AskWindow"));
}

/// Journeys that are made in English, whose pictures are looked at in every language and shape.
using MenuOnPhones = PhoneJourney;
ON_PHONES(MenuOnPhones, Phones[0]);

TEST_P(MenuOnPhones, TheSliderAdvancesFollowsTheFingerAndOpensWhatItShows) {
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.Stats.PlayerHasHadVIPEver = true; });
    // A plate that is still sliding is shown too; only one within 0.01 of the middle counts as
    // resting.
    const auto shows = [this](const QString& plate) {
        return IsShown(plate) && std::abs(WaitFor(plate).WorldPosition().x()) < 0.01;
    };
    WaitUntil(
        "the second plate rests", [&] { return shows("Plate1"); }, 4);
    // Each drag starts from the plate the previous one left. 30 is too short to change it, and 120
    // moves by one. The row is a ring: from Plate0 it goes back to Plate2, and from there forward
    // to Plate0.
    const std::pair<qreal, const char*> drags[] = {
        {30, "Plate1"}, {120, "Plate0"}, {120, "Plate2"}, {-120, "Plate0"}};
    for (const auto& [distance, plate] : drags) {
        Drag("PlatesRoot", {distance, 0});
        Wait(0.7);
        EXPECT_TRUE(shows(plate)) << distance << plate;
    }
    // The drags ended on plates that open something when tapped, so none of them may have counted
    // as a tap.
    EXPECT_FALSE(IsShown("VIPWindow"));

    // Becoming VIP in the middle of a slide leaves the weekly book's plate alone in its place.
    Drag("PlatesRoot", {-120, 0});
    GC().DataC->Data.VIPSubscriptionState = true;
    GC().MenuUI->UpdateSubscriptionState(true);
    Wait(4);
    Screenshot("menu-vip");
    Tap("PlatesRoot");
    EXPECT_EQ(Text("PreBookWindow/ProgressValue"), "0 / 2");
}

TEST_F(MainMenu, TheSliderHidesWithNothingToPromote) {
    EditCatalogue(
        [](ServerStoriesJSONData& catalogue) { BookOf(catalogue, "Morvaine_1").UpdatesWeekly = {-1}; });
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.VIPSubscriptionState = true; });
    Wait(4);
    EXPECT_FALSE(IsShown("PlatesRoot"));
}

using BeforeReading = Journey;

TEST_F(BeforeReading, AKeyIsTakenInTheSaveThatMarksTheChapterAndOutlastsAFailedDownload) {
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        state.VIPSubscriptionState = state.Stats.UserHasReadVIPChanges = true;
        ReadUpTo(state, "Verdane_1", 1);
    });
    // Checks every save from here on, not just the last. A save with the key taken but the chapter
    // unmarked, or the reverse, would cost the player a key or give a chapter away if the
    // application ended there.
    QObject::connect(GC().DataC, &SaveLoadSystem::saved, [this] {
        const SaveLoadData saved = SavedState();
        EXPECT_EQ(saved.Currencies.Keys, saved.Books[0]->WasCurrentChapterPaid ? 4 : 5);
    });
    server.web.Answer("verdane_1_bin", "", 404);
    TapBook("Verdane_1");
    Tap("StartChapterButton");
    Tap("InformationWindow/CloseButton");
    EXPECT_EQ(Text("TopBlock/Keys/Value"), "4");

    server.web.ClearRules();
    TapBook("Verdane_1");
    // The chapter is marked as paid, so the window offers to continue instead of to start, and the
    // keys stay at 4.
    Tap("PreBookWindow/ContinueButton");
    WaitForBook();
    EXPECT_EQ(GC().DataC->Keys, 4);
}

TEST_F(BeforeReading, WithoutAKeyTheRoadLeadsToTheShop) {
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        state.Currencies.Keys = 0;
        ReadUpTo(state, "Verdane_1", 1);
    });
    TapBook("Verdane_1");
    Tap("StartChapterButton");
    EXPECT_EQ(Text("InformationWindow/Text"), Localiz::G("IsntEnoughKeysText"));
    Tap("CloseButtonBig");
    WaitUntil("the shop opens", [this] { return GC().DataC->Data.Stats.LastShopOpeningWasFromMenu; });
    // The refused start must leave no paid mark, or the chapter would open later without a key.
    EXPECT_FALSE(SavedState().Books[0]->WasCurrentChapterPaid);
}

TEST_F(BeforeReading, AFinishedBookIsForgottenOnlyOnceItCanStartAgain) {
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        state.Currencies.Diamonds = 9;
        ReadUpTo(state, "Verdane_1", 3).Finished = true;
        ReadUpTo(state, "Harrowin_1", 1).Finished = true;
    });
    // Tries to read a finished book and expects a message instead, with the book still finished.
    // It closes the message and the book's window, so the next call starts from the menu again.
    const auto refused = [this](const QString& book, const char* textKey) {
        TapBook(book);
        TapReadButton();
        EXPECT_EQ(Text("InformationWindow/Text"), Localiz::G(textKey));
        EXPECT_TRUE(GC().DataC->IsBookFinished(book));
        Tap("InformationWindow/CloseButton");
        PressBack();
    };
    // Nine diamonds are one short of the price of ten.
    refused("Harrowin_1", "IsntEnoughDiamondsText");
    server.SetOnline(false);
    refused("Verdane_1", "NeedInternetForThisActionText");
    server.SetOnline(true);

    // The price is paid once, however often the book is read.
    GC().DataC->ChangeCurrencies(3, 0, true);
    for (const char* price : {"10", "0"}) {
        TapBook("Harrowin_1");
        EXPECT_EQ(Text("StartFirstChapterForDiamonds/Count"), price);
        // Whether bought already or not, a finished book is no longer unlocked but read again.
        EXPECT_EQ(Text("StartFirstChapterForDiamonds/Text"), Localiz::G("RestartBookButton"));
        Screenshot(QString("prebook-finished-for-diamonds-") + price);
        TapReadButton();
        WaitForBook();
        // Holds for both rounds: 9 + 3 - 10 = 2 after the first, and the second costs nothing.
        EXPECT_EQ(SavedState().Currencies.Diamonds, 2);
        EXPECT_FALSE(GC().DataC->IsBookFinished("Harrowin_1"));
        // Marks the book as finished by hand, which spares reading it to its end before the next
        // round.
        GC().DataC->GetBookData("Harrowin_1")->Finished = true;
        GC().BookC->CloseBook(true);
    }
}

TEST_F(BeforeReading, ADateIsBoughtOnItsPageAndContinuedThere) {
    LaunchAsReturningPlayer();
    Tap("DatesBlock/Selwyn_1");
    Tap("ReadButton");
    WaitForBook();
    EXPECT_EQ(GC().DataC->Diamonds, 25);
    GC().BookC->CloseBook(true);
    // A date that was started does not enter the line of recent books; its own page is the way
    // back to it.
    EXPECT_TRUE(IsShown("RecentLine/EmptyState"));
    Tap("DatesBlock/Selwyn_1");
    EXPECT_EQ(Text("ReadButton/Text"), Localiz::G("PreBookContinueButton"));
    EXPECT_FALSE(IsShown("ReadButton/Price"));
}

TEST_F(BeforeReading, APlayerLearnsBeforePayingThatABookIsNotTranslated) {
    // The phone has to be set before the launch for the application to start in German.
    phone = {"de", {600, 800}};
    LaunchAsReturningPlayer();
    // Told once, on the page before paying, and not again when the paid chapter opens.
    const auto toldAgain = [this] {
        // The information window serves other messages too, so its text is compared as well.
        return IsShown("InformationWindow") &&
               Text("InformationWindow/Text") == Localiz::G("UnvailableLanguageForBook");
    };
    Tap("DatesBlock/Selwyn_1");
    EXPECT_TRUE(IsShown("DatePage/LanguageNotice"));
    EXPECT_EQ(GC().DataC->Diamonds, 30);
    Tap("ReadButton");
    WaitForBook();
    EXPECT_FALSE(toldAgain());
    GC().BookC->CloseBook(true);
    TapBook("Harrowin_1");
    EXPECT_TRUE(IsShown("PreBookWindow/LanguageNotice"));
    Tap("PreBookWindow/CloseButton");
    // This book has a German text. Opened after one that has none, it shows that the notice does
    // not linger in the window.
    TapBook("Morvaine_1");
    EXPECT_FALSE(IsShown("PreBookWindow/LanguageNotice"));
    Tap("PreBookWindow/CloseButton");
    TapBook("Harrowin_1");
    TapReadButton();
    WaitForBook();
    EXPECT_FALSE(toldAgain());
}

TEST_P(MenuOnPhones, AnOfferOpensOverTheMenuAndItsSpinnerAlwaysEnds) {
    LaunchAsReturningPlayer([this](SaveLoadData& state) {
        ReadUpTo(state, "Verdane_1", 1);
        const DateTime end = clock.LocalNow() + TimeSpan::FromHours(1);
        state.OffersData.AB_Data["Verdane_1"] = "standard";
        // The end is an hour ahead on the test's clock and stored in ticks, so the offer is still
        // running when the plate is tapped.
        state.OffersData.ActiveOffers = {
            {"Verdane_1", "standard", "first", "main", "offers_view", end.Ticks, {{"courage"}, {"5"}, {5}}}};
    });
    Screenshot("menu-offer");
    server.web.Answer("verdane_1_chapter", "", 404);
    Tap("PlatesRoot");
    WaitFor("InformationWindow");
    EXPECT_FALSE(IsShown("LightLoadingScreen"));
    Tap("CloseButtonBig");

    server.web.ClearRules();
    Tap("PlatesRoot");
    WaitUntil("the offer shows",
              [this] { return GC().BookC->GetBookUIC() && GC().BookC->GetBookUIC()->IsOfferWindowShowed(); });
    Screenshot("menu-offer-open");
    EXPECT_FALSE(IsShown("LightLoadingScreen"));
    PressBack();
    EXPECT_FALSE(GC().BookC->IsInvisibleModeActive());
    // Looking at an offer opens the book without starting its chapter: no key is taken and nothing
    // is marked as paid.
    EXPECT_EQ(GC().DataC->Keys, 5);
    EXPECT_FALSE(SavedState().Books[0]->WasCurrentChapterPaid);
}

using SettingsWindow = Journey;

TEST_F(SettingsWindow, SwitchesCountOnlyWhenAccepted) {
    LaunchAsReturningPlayer();
    Tap("SettingsIcon");
    EXPECT_FALSE(IsShown("TestersBlock"));
    Tap("MusicSwithcer");
    // Leaving with the back key drops the music switch. The sound switch is accepted below, and
    // only that one is found changed after the restart.
    PressBack();
    Tap("SettingsIcon");
    Tap("SoundSwithcer");
    Tap("AcceptButton");
    EXPECT_EQ(GC().SoundC->Source().Volume(), 0);

    Restart();
    WaitForStartUp();
    Tap("SettingsIcon");
    EXPECT_TRUE(IsShown("MusicSwithcer/OnState") && IsShown("SoundSwithcer/OffState"));
}

TEST_F(SettingsWindow, ClearingEndsTheRunHoweverItsMessageIsClosed) {
    LaunchAsReturningPlayer([](SaveLoadData& state) { ReadUpTo(state, "Verdane_1", 1); });
    const QDir cache(TemporaryPath("player/packages"));
    // Without this the later check that the folder is gone would also pass if it had never been
    // there.
    ASSERT_TRUE(cache.exists());
    Tap("SettingsIcon");
    Tap("CleanCache");
    Tap("InformationWindow/CloseButton");
    EXPECT_TRUE(quitRequested && !cache.exists());

    Restart();
    WaitForStartUp();
    Tap("SettingsIcon");
    Tap("ClearProgress");
    Tap("AskWindow/ConfirmButton");
    // The first message was closed by its small button and this one by the big one; both have to
    // end the run.
    Tap("CloseButtonBig");
    EXPECT_TRUE(quitRequested);
    EXPECT_TRUE(SavedState().Books.empty());
    EXPECT_EQ(SavedState().Currencies.Diamonds, 30);
}

TEST_F(SettingsWindow, ATesterMovesOnlyToAChapterThatWasRead) {
    LaunchAsReturningPlayer(
        [](SaveLoadData& state) {
            // Snapshots count from 0 and the tester's field from 1. Only chapter 1 has a snapshot,
            // so moving to 2 is refused although the player had got that far.
            ReadUpTo(state, "Verdane_1", 2).SaveChapterSnapshot(0, std::make_shared<StorySnapshot>());
        },
        {"--tester"});
    TapBook("Verdane_1");
    PressBack();
    Tap("SettingsIcon");
    Type("TesterChapterNInput", "2");
    Tap("MoveChapter");
    EXPECT_EQ(Text("TesterResultLabel"), "Chapter wasn't complete");
    Type("TesterChapterNInput", "1");
    Tap("MoveChapter");
    EXPECT_EQ(Text("ProgressValue"), "0 / 3");
}

TEST_F(SettingsWindow, ATesterStartsANewGameWithNothingKept) {
    LaunchAsReturningPlayer({}, {"--tester"});
    Tap("SettingsIcon");
    Screenshot("settings-tester");
    Tap("StartNewGame");
    Tap("AskWindow/CancelButton");
    // Cancelling must leave the state alone, so the reload is checked before the question is asked
    // a second time.
    EXPECT_FALSE(reloadRequested);
    Tap("StartNewGame");
    Tap("AskWindow/ConfirmButton");
    EXPECT_TRUE(reloadRequested);
    // Nothing that is still running may write the old state back.
    GC().DataC->Save();
    EXPECT_TRUE(OpenPreferences()->Keys().isEmpty());

    // Started again, it meets a new player.
    Restart();
    WaitFor("SocialPolicyWindow");
}

TEST_F(MainMenu, TheRecentLineSaysWhenEveryBookInItWasFinished) {
    phone = {"es", {390, 845}};
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        // The line has a book, but a finished one is not shown there. It therefore looks empty and
        // needs a text other than that for a player who has read nothing.
        state.RecentBooks = {"Morvaine_1"};
        ReadUpTo(state, "Morvaine_1", 1).Finished = true;
    });
    Screenshot("menu-recent-all-read");
    EXPECT_EQ(Text("RecentLine/EmptyState/Text"), Localiz::G("MenuRecentAllRead"));
}

} // namespace

} // namespace fablewick
