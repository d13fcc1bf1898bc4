/*
 * Plays a returning player and an author through the chat library's screens, tapping, typing and
 * then reading labels and saved state. Each test is one long journey on each of three phones, so a
 * step relies on the screen, account and reading state that the steps before it left. The phone's
 * language picks the sample story and its author, and ListsChatStories() splits the expectations
 * between languages with a stocked library and those with an empty one. Where no button leads to
 * the state under test, screens are opened directly through Chat() or Stage.
 */
#include "chatstories/authoring/author/AuthorPage.h"
#include "chatstories/authoring/author/AuthorWrokshop.h"
#include "chatstories/authoring/library/ChapterList.h"
#include "chatstories/authoring/library/MoreMenu.h"
#include "chatstories/authoring/library/StoryRow.h"
#include "core/texts/Localiz.h"
#include "platform/scene/Label.h"
#include "tests/support/journey/ChatJourney.h"

namespace fablewick {
namespace {

// Waited after a poster's image has arrived, so that a screenshot does not catch it half faded in.
constexpr double PosterFade = 0.7;

class ChatLibrary : public ChatJourney, public testing::WithParamInterface<Phone> {
protected:
    // The phone is set during construction, before a test body launches the app, since launching
    // and the language checks depend on it.
    ChatLibrary() { phone = GetParam(); }

    bool IsRussian() const { return QString(phone.language) == u"ru"; }
    /// The sample story of three chapters about a ferry, in the phone's language.
    int Ferry() const { return IsRussian() ? 7 : 2; }
    // Gives "Poster2" or "Poster7". Several screens hold a poster of that name, so callers often
    // put the screen's path before it.
    QString FerryPoster() const { return "Poster" + QString::number(Ferry()); }

    /// Where the library lists nothing in the phone's language, one note in that language says so, in
    /// place of a shelf after shelf of the same words.
    void ExpectOneNoteForTheEmptyLibrary() {
        // The absences checked below mean something only once the note is up; before that, the
        // shelves might merely be late.
        WaitFor("ChatLibrary/Nothing");
        EXPECT_EQ(Text("Nothing/Title"), Localiz::G("chat_library_none"));
        // In the player's own words: not the English text, nor a key.
        const std::map<QString, QString> language = {
            {"de", "Deutsch"}, {"fr", "en français"}, {"es", "en español"}};
        // at() throws for a language missing from the map, so another language with an empty
        // library needs its own entry here.
        EXPECT_TRUE(Text("Nothing/Title").contains(language.at(phone.language))) << Text("Nothing/Title");
        EXPECT_FALSE(IsShown("Shelf1"));
        EXPECT_FALSE(IsShown("Note"));
        // The phone's screen with its corner at 0,0. contains() asks for the whole label, so one
        // that hangs over an edge by a little fails.
        const QRectF window(QPointF(), QSizeF(phone.screen));
        for (const QString part : {"Nothing/Title", "Nothing/Text"}) {
            const Node& label = WaitFor(part);
            EXPECT_TRUE(window.contains(OnScreen(label))) << part.toStdString();
            EXPECT_FALSE(Get<Label>(part).IsCutOff()) << part.toStdString();
        }
    }
};
// French stands for the languages that the library lists nothing in.
ON_PHONES(ChatLibrary, Phone{"en", {600, 800}}, Phones[1], Phones[3]);

TEST_P(ChatLibrary, APlayerBecomesAnAuthorOnTheWayIn) {
    LaunchAsReturningPlayer();
    WaitForChatServer();
    // Kept from before signing in. Afterwards this id must be found as subId, while id itself has
    // become another.
    const int oldId = Chat().User().id;
    // One who came to write is asked to become an author; one who came to read, only to sign in.
    Tap("MyStoriesButton");
    EXPECT_EQ(Text("ChatAuthorSignIn/Title"), Localiz::G("chat_bacome_author"));
    PressBack();
    // Both ways in show a SignInButton, so the first must be gone before the second is opened and
    // read.
    WaitUntilGone("SignInButton");
    Tap("LibraryButton");
    Screenshot("chat-author-sign-in");
    EXPECT_EQ(Text("ChatAuthorSignIn/Title"), Localiz::G("chat_library_block_title"));
    EXPECT_EQ(Text("SignInButton/Text"), Localiz::G(IsRussian() ? "chat_auth_vk" : "chat_auth_fb"));
    PressBack();
    WaitUntilGone("SignInButton");
    Screenshot("chat-menu-block");
    EXPECT_EQ(Text("MyStoriesButton/Text"), Localiz::G("chat_bacome_author"));
    ExpectNobodysSex("MyStoriesButton/Text");

    Tap("LibraryButton");
    Tap("SignInButton");
    // Cancelling must leave the sign-in button usable, and neither opening the sheet nor
    // cancelling it makes an author; only a chosen profile does.
    Tap("SignInSheet/CancelButton");
    Tap("SignInButton");
    EXPECT_FALSE(Chat().Data()->isAuthor);
    Tap("FirstProfile");
    WaitFor("ChatAuthorWelcome");
    Screenshot("chat-author-welcome");
    EXPECT_EQ(Text("ChatAuthorWelcome/Title"), Localiz::G("chat_reader_welcome_title"));
    EXPECT_EQ(SavedState().Social_Data.userData.subId, oldId);
    EXPECT_NE(SavedState().Social_Data.userData.id, oldId);
    Tap("ChatAuthorWelcome/NextButton");
    Screenshot("chat-author-rules");
    EXPECT_EQ(Text("ChatAuthorRules/Title"), Localiz::G("chat_reader_rules_title"));
    Tap("ChatAuthorRules/NextButton");

    EXPECT_EQ(Text("DescriptionInput/Placeholder"), Localiz::G("chat_reader_description_hint"));
    // The refused text leaves the form open, which is why the next description can be typed into
    // the same field.
    Type("DescriptionInput", "No IDIOT");
    Tap("SaveButton");
    EXPECT_EQ(Text("ChatToast/Text"), Localiz::G("chat_bad_words"));
    WaitUntilGone("ChatToast");
    // Markup has to survive as plain characters: the author page is later expected to show the
    // tags themselves, not bold text.
    Type("DescriptionInput", "<b>Night</b> owl");
    // Saved without complaint, but tapping it must open nothing. That is settled at the end of the
    // test by the list of opened addresses.
    Type("LinkInput", "file:///etc/passwd");
    Screenshot("chat-author-description");
    Tap("SaveButton");
    if (ListsChatStories()) {
        WaitFor(FerryPoster());
        EXPECT_FALSE(IsShown("ReadingShelf"));
    } else {
        ExpectOneNoteForTheEmptyLibrary();
        EXPECT_FALSE(IsShown("ReadingShelf"));
        Screenshot("chat-library-unlisted");
    }
    Tap("ChatLibrary/BackButton");
    EXPECT_EQ(Text("MyStoriesButton/Text"), Localiz::G("chat_write_story"));

    chat::AuthorPage::Open(Chat(), Chat().User().id);
    EXPECT_EQ(Text("ChatAuthorPage/Description"), "<b>Night</b> owl");
    EXPECT_FALSE(IsShown("SubButton"));
    // Alone on its screen, the page of an author with no stories yet says so.
    EXPECT_EQ(Text("ChatAuthorPage/EmptyState/Text"), Localiz::G("chat_no_own_stories"));
    Screenshot("chat-author-own");
    Tap("LinkButton");
    WaitUntilGone("ChatToast");
    Tap("EditButton");
    Type("LinkInput", "fablewick.example/owl");
    Tap("SaveButton");
    Tap("LinkButton");
    EXPECT_EQ(openedAddresses, QStringList{"https://fablewick.example/owl"});
}

TEST_P(ChatLibrary, AReaderBrowsesSearchesFollowsAndChoosesAChapter) {
    LaunchAsAuthor();
    // Written straight into the reading state in place of reading. With two chapters unlocked the
    // third is locked, the second is the current one, and bookmark 4 is a value that shows at the
    // end whether a tap has moved the place.
    Chat().ReadingOf(Ferry()) = {
        .storyId = Ferry(), .unlockedCount = 2, .currentChapter = 2, .bookmark = 4, .lastEndedChapter = 3};
    Tap("LibraryButton");
    WaitFor("ReadingShelf/FinishedFlag");
    if (ListsChatStories()) {
        WaitFor("Shelf2/Image");
        Wait(PosterFade);
        Screenshot("chat-library");
        EXPECT_EQ(Text("ReadingShelf/Likes/Count"), "8");
        // Taken from the shelf so that the later search uses the story's name in the phone's own
        // language.
        const QString name = Text("ReadingShelf/Name");

        Drag("ReadingShelf/" + FerryPoster(), {0, 60});
        // Gives a page opened by mistake the time to appear before its absence is checked.
        Wait(1);
        EXPECT_FALSE(IsShown("ChatStoryPage")) << "a drag is no tap";

        Tap("Shelf1/AllButton");
        WaitFor("ChatAllStories/" + FerryPoster() + "/Image");
        Wait(PosterFade);
        Screenshot("chat-all-stories");
        PressBack();

        Tap("SearchButton");
        Tap("Genre1");
        WaitFor("Results/" + FerryPoster() + "/Image");
        Wait(PosterFade);
        Screenshot("chat-search-genre");
        Type("SearchInput", "zzz");
        WaitFor("NothingFound");
        Screenshot("chat-search-nothing");
        Type("SearchInput", name);
        WaitFor("Results/" + FerryPoster());
        EXPECT_EQ(WaitFor("Results/Posters").ChildCount(), 1) << "each letter's search has answered by now";
        Tap("Results/" + FerryPoster());
        WaitFor("ChatStoryPage");
        PressBack();
        // Leaving by the back button and coming in again must start a new search, with neither the
        // old words nor the old results.
        Tap("ChatSearch/BackButton");
        Tap("SearchButton");
        EXPECT_EQ(Text("SearchInput"), "");
        EXPECT_FALSE(IsShown("Results/" + FerryPoster()));
    } else {
        // The stories begun in another language stay on the reading shelf, and the note stands below.
        ExpectOneNoteForTheEmptyLibrary();
        Wait(PosterFade);
        // Heights grow downwards, so a top no smaller than the shelf's bottom means that the two
        // do not overlap.
        EXPECT_GE(OnScreen(WaitFor("Nothing/Title")).top(), OnScreen(WaitFor("ReadingShelf")).bottom());
        // Nor does it deny the shelf above it.
        EXPECT_EQ(Text("Nothing/Text"), Localiz::G("chat_library_none_reading_text"));
        Screenshot("chat-library");
        Tap("SearchButton");
        Tap("Genre1");
        WaitFor("NothingFound");
        Screenshot("chat-search-genre");
        Tap("ChatSearch/BackButton");
    }

    // The author of the sample story in each language: 13 wrote story 7 and 11 wrote story 2. The
    // page is then expected to hold that story's poster.
    const int author = IsRussian() ? 13 : 11;
    chat::AuthorPage::Open(Chat(), author);
    WaitFor("AuthorPosters/" + FerryPoster() + "/Image");
    Tap("SubButton");
    WaitUntil("the new follower is counted", [this] { return Text("Followers/Count") == "1"; });
    // Each word agrees with its number.
    const std::map<QString, std::pair<QString, QString>> words = {{"en", {"Follower", "Likes"}},
                                                                  {"ru", {"Подписчик", "Лайков"}},
                                                                  {"de", {"Follower", "Likes"}},
                                                                  {"fr", {"Abonné", "J’aime"}},
                                                                  {"es", {"Seguidor", "Me gusta"}}};
    EXPECT_EQ(Text("ChatAuthorPage/Followers/Label"), words.at(phone.language).first);
    // The count is awaited before its word is read, since the word depends on the number: 1
    // follower takes the singular, 12 likes the plural, which in Russian is "Лайков".
    WaitUntil("the likes are counted", [this] { return Text("ChatAuthorPage/Likes/Count") == "12"; });
    EXPECT_EQ(Text("ChatAuthorPage/Likes/Label"), words.at(phone.language).second);
    Wait(PosterFade);
    Screenshot("chat-author-page");
    Tap("MoreButton");
    TapInSheet("Share");
    Screenshot("chat-author-share");
    Tap("ShareSheet/SendButton");
    EXPECT_THAT(platform().device.Clipboard(), HasText(Text("ChatAuthorPage/Name")));
    PressBack();
    // A page opened afresh must still offer to unfollow and count one follower, so the follow has
    // outlived the page it was made on.
    chat::AuthorPage::Open(Chat(), author);
    WaitFor("UnsubButton");
    EXPECT_EQ(Text("Followers/Count"), "1");

    // Opened without the story page, over the reading state set at the start: chapter 3 is locked
    // and chapter 2 is current.
    Chat()
        .Open<chat::ChapterList>("ChatChapterList")
        ->Init({{Ferry(), 1, {}}, {Ferry(), 2, {}}, {Ferry(), 3, {}}}, Ferry(), {});
    Screenshot("chat-chapter-list");
    Tap("Chapter3");
    Tap("Chapter2");
    EXPECT_EQ(Chat().Reading(Ferry())->bookmark, 4) << "one is locked, and the other is the current one";
    // An earlier unlocked chapter is a real choice: it closes the list, makes chapter 1 current
    // and takes the bookmark from 4 back to 0.
    Tap("Chapter1");
    WaitUntilGone("ChatChapterList");
    EXPECT_EQ(Chat().Reading(Ferry())->currentChapter, 1);
    EXPECT_EQ(Chat().Reading(Ferry())->bookmark, 0);
}

TEST_P(ChatLibrary, WithoutTheServerNothingIsShownAsDone) {
    LaunchAsAuthor();
    chat::AuthorPage::Open(Chat(), Chat().User().id);
    WaitUntil("the author has loaded", [this] { return Text("ChatAuthorPage/Name") == u"Robin Quill"; });
    Tap("EditButton");
    Type("DescriptionInput", "Unsent");
    server.SetOnline(false);
    // Saving must wait until the client itself has noticed the loss; otherwise the tap could still
    // find a connection that counts as open.
    WaitUntil("the connection has dropped", [this] { return !Chat().Socket.IsConnected(); });
    Tap("SaveButton");
    EXPECT_EQ(Text("ChatToast/Text"), Localiz::G("chat_no_connection"));
    // The form stays open with its text, so a failed save costs the player nothing typed.
    EXPECT_EQ(Text("DescriptionInput"), "Unsent");
    WaitUntilGone("ChatToast");
    Tap("CancelButton");
    // Text that never reached the server must not turn up on the page behind the form.
    EXPECT_FALSE(IsShown("ChatAuthorPage/Description"));
    PressBack();

    Tap("LibraryButton");
    WaitFor("ChatToast");
    // A failed opening has to clear away the loading cover as well, or the player would be stuck
    // beneath it.
    EXPECT_FALSE(Chat().Loading.IsShown());
    EXPECT_FALSE(IsShown("ChatLibrary"));
}

TEST_P(ChatLibrary, PostersAndRowsShowAStorysFigures) {
    LaunchAsAuthor();
    // The screen serves only as a host: the row and the shelf are both built inside its Content
    // node.
    Node& list = *Chat().Open<chat::ScreenWithMore>("ChatAuthorScreen")->Host().Require("Content");
    chat::StoryModel::TableData row;
    row.id = Ferry();
    row.likes.resize(2500);
    Stage::Current().Open<chat::StoryRow>("ChatStoryRow", list, Chat())->Init(row);
    auto& shelf = *Stage::Current().Open<chat::AuthorWrokshop>("ChatAuthorShelf", list, Chat());
    // Below 1000 the number is shown whole; from there it is cut to full thousands, not rounded,
    // so 25999 gives "25k" and not "26k".
    for (const auto& [likes, shown] : {std::pair{999U, "999"}, {1000U, "1k"}, {25999U, "25k"}}) {
        row.likes.resize(likes);
        shelf.Init(0);
        // The shelf is fed the row as JSON and refilled for each count, so every pass must replace
        // the figure of the last.
        shelf.OnLoad({Json::ToValue(row)});
        EXPECT_EQ(Text("Likes/Count"), shown);
    }
    WaitUntil("the row names its genre",
              [this] { return Text("ChatStoryRow/Genre") == Localiz::G("chat_genre_mystery"); });
    // The row writes its likes in full where the shelf shortens them, and keeps the 2500 it was
    // given although the data has been resized since.
    EXPECT_EQ(Text("ChatStoryRow/Likes"), "2500");
    EXPECT_EQ(Text("ChatStoryRow/Status"), Localiz::G("chat_status_reliased"));
    Screenshot("chat-story-row");
}

} // namespace
} // namespace fablewick
