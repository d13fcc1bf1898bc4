/*
 * Plays chat stories from both sides against a local server: reading, unlocking and resuming
 * chapters, then writing, moderating and publishing one. Tests steer the world around the app,
 * moving the clock, dropping the connection, editing the server's store or rewriting its answers,
 * and then check the screen together with the saved reading record. Chat().ReadingOf() reaches the
 * running app's record, often to set a place before a chapter opens, while Saved() reads what has
 * been stored. Two tests skip the server's chapters and hand long ones of their own to the reader.
 */
#include "chatstories/reading/chat/ScrollView.h"
#include "chatstories/reading/chat/StoryChat.h"
#include "chatstories/reading/protocol/ContentPaths.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "localserver/chat/ChatServer.h"
#include "localserver/chat/Moderation.h"
#include "platform/base/Format.h"
#include "platform/base/OutsideText.h"
#include "platform/scene/Button.h"
#include "platform/scene/Picture.h"
#include "platform/scene/ScrollArea.h"
#include "platform/storage/Files.h"
#include "tests/support/journey/ChatJourney.h"

namespace fablewick {
namespace {

class ChatStories : public ChatJourney, public testing::WithParamInterface<Phone> {
protected:
    ChatStories() { phone = GetParam(); }

    /// The sample story of three chapters, in the phone's language.
    int Ferry() const { return QString(phone.language) == u"ru" ? 7 : 2; }
    // Returns a copy of the stored record. The story must already have one, because the result of
    // the search is dereferenced as it is. The list is held in a local so that the found element
    // lives until it is copied.
    chat::ReadingStories Saved(int story) {
        const auto records = SavedState().CM_Data.readingStories;
        return *std::ranges::find(records, story, &chat::ReadingStories::storyId);
    }

    // Finds a label by its whole text, for rows whose node names a test cannot know, such as a new
    // comment. Hidden labels do not count.
    bool ShowsText(const QString& text) {
        const auto labels = CanvasOf(Layer::ChatStories).findChildren<Label*>();
        return std::ranges::any_of(labels,
                                   [&](Label* label) { return label->IsShown() && label->Text() == text; });
    }

    // Takes any path to a poster, so it serves the library and the search results alike. The
    // button can be shown before it works, hence the double condition, and the chapter counts as
    // open only when it has a row.
    void ReadFrom(const QString& poster) {
        Tap(poster);
        WaitUntil("the story can be read",
                  [this] { return IsShown("ReadButton") && Get<Button>("ReadButton").IsInteractable(); });
        Tap("ReadButton");
        WaitUntil("the chapter is shown", [this] { return IsShown("ChatStoryChat/Messages") && Rows() > 0; });
    }

    // Waits for these very words, then taps the toast away and sees it gone. Without that, a
    // second toast with the same text, as when a chapter is sent twice, could be mistaken for the
    // first.
    void ExpectToast(const char* key) {
        WaitUntil(key, [&] { return IsShown("ChatToast") && Text("ChatToast/Text") == Localiz::G(key); });
        Tap("ChatToast");
        WaitUntilGone("ChatToast");
    }
    // A tap on the summary opens or closes the row's menu, so it is tapped only while the menu is
    // hidden; tapping an open one would hide the button wanted next.
    void ChapterAction(int chapter, const QString& button) {
        const QString row = Format("Chapter{0}/", chapter);
        WaitFor(row + "Summary");
        if (!IsShown(row + "Menu"))
            Tap(row + "Summary");
        Tap(row + button);
    }
    // Runs a moderator's command on the server's own store, past the app. The words are the
    // command and its arguments, such as "release", the story and the chapter. A failed assertion
    // leaves only this helper, and the test goes on.
    void Moderate(const QStringList& words) {
        const auto done = server::Moderate(server.Real().Chat().store, TemporaryPath("server"), words);
        ASSERT_TRUE(done) << done.Message().toStdString();
    }
};
ON_PHONES(ChatStories, Phone{"en", {450, 800}}, Phones[1]);

TEST_P(ChatStories, AStoryResumesAtItsBookmarkAndItsChaptersOpenByKeyAndByWaiting) {
    const QString poster = Format("Poster{0}", Ferry());
    LaunchAsAuthor();
    Tap("LibraryButton");
    ReadFrom(poster);
    // A fresh chapter shows one message, so four more end at Message4, the picture. The same five
    // rows are expected after the restart.
    for (int i = 0; i < 4; ++i)
        NextMessage();
    // The row appears before its image has been fetched.
    WaitUntil("the picture has come", [this] { return bool(Get<Picture>("Message4/Image").GetSprite()); });
    Screenshot("chat-reader");
    Tap("Message4/Image");
    WaitFor("ChatFullscreenImage");
    Wait(0.3);
    Screenshot("chat-fullscreen");
    PressBack();
    WaitUntilGone("ChatFullscreenImage");

    // Only what was saved survives this, so the five rows found next come from the stored
    // bookmark.
    Restart();
    WaitForStartUp();
    WaitForChatServer();
    Tap("LibraryButton");
    ReadFrom(poster);
    EXPECT_EQ(Rows(), 5);
    ReadToTheEnd();
    WaitFor("NextChapterBlock");
    Screenshot("chat-chapter-end");
    // Counted before the ticket is used, which must cost exactly one key and open chapter 2.
    const int keys = GC().DataC->Keys;
    Tap("TicketButton");
    EXPECT_EQ(SavedState().Currencies.Keys, keys - 1);
    EXPECT_EQ(Saved(Ferry()).unlockedCount, 2);

    server.SetOnline(false);
    Tap("UnlockedBlock/NextButton");
    WaitUntil("the toast is up", [this] { return IsShown("ChatToast"); });
    Wait(0.3);
    Screenshot("chat-toast");
    ExpectToast("chat_no_connection");
    // The chapter that is left has been read to its end, so the place has moved on all the same.
    EXPECT_EQ(Saved(Ferry()).currentChapter, 2);
    EXPECT_EQ(Saved(Ferry()).bookmark, 0);
    server.SetOnline(true);
    WaitForChatServer();
    // The block has stayed up after the failure, so the same button serves for another try once
    // the connection is back.
    Tap("UnlockedBlock/NextButton");
    WaitUntilGone("UnlockedBlock");
    // The new chapter starts at bookmark 0, which shows a single message.
    EXPECT_EQ(Rows(), 1);

    ReadToTheEnd();
    WaitFor("NextChapterBlock");
    // The second way to a chapter: the wait runs out on the test's clock, and no ticket is tapped.
    clock.Advance(TimeSpan::FromMinutes(30));
    Tap("UnlockedBlock/NextButton");
    WaitUntilGone("UnlockedBlock");
    ReadToTheEnd();
    // Chapter 3 is the last, so its end brings this block in place of the one that offers a next
    // chapter.
    WaitFor("LastChapterBlock");
    EXPECT_EQ(Saved(Ferry()).unlockedCount, 3);
    EXPECT_TRUE(Saved(Ferry()).ended);
    Tap("LeaveButton");
    WaitUntilGone("ChatStoryChat");
}

TEST_P(ChatStories, AVideoOpensOneChapterAndTheCountdownNoSecond) {
    LaunchAsAuthor();
    // Set before the chapter is opened, and far past its end. In a chapter of ten messages it
    // would become 9, the index of the last.
    Chat().ReadingOf(Ferry()).bookmark = 99;
    const int keys = GC().DataC->Keys;
    Tap("LibraryButton");
    ReadFrom(Format("Poster{0}", Ferry()));
    // Comes without reading on, since the chapter opens with its last message already shown.
    WaitFor("NextChapterBlock");
    // A bookmark beyond a chapter's end becomes its last message.
    EXPECT_EQ(Saved(Ferry()).bookmark, int(Chat().StoryContainer.ChapterData().replicas.size()) - 1);
    EXPECT_TRUE(IsShown(Format("Message{0}", Saved(Ferry()).bookmark)));
    Wait(1);
    Tap("AdButton");
    WatchAdvert();
    WaitFor("UnlockedBlock");
    EXPECT_EQ(Saved(Ferry()).unlockedCount, 2);
    // The countdown that was running when the advert was watched would end here. The time after it
    // lets a leftover timer act, which would raise the count from 2 to 3.
    clock.Advance(TimeSpan::FromMinutes(30));
    Wait(2);
    EXPECT_EQ(Chat().ReadingOf(Ferry()).unlockedCount, 2);
    // Neither the video nor the countdown may spend a key.
    EXPECT_EQ(GC().DataC->Keys, keys);
}

TEST_P(ChatStories, AChapterThatAwaitsItsReleaseIsPassedOver) {
    server::ChatStore& store = server.Real().Chat().store;
    // Done before the launch, so the app meets the story with its middle chapter already held
    // back.
    ASSERT_TRUE(store.SetStatus(Ferry(), 2, chat::StoryModel::Status::InModeration));
    // Read from the store itself, to prove below that the chapter opened after the first is really
    // the third.
    const auto third =
        store.files.Read<chat::StoryModel::ChapterData>(chat::ContentPaths::ChapterData(Ferry(), 3));
    LaunchAsAuthor();
    Tap("LibraryButton");
    ReadFrom(Format("Poster{0}", Ferry()));
    ReadToTheEnd();
    WaitFor("NextChapterBlock");
    Screenshot("chat-chapter-end-before-a-gap");
    // The first chapter's end is not the story's end while a released chapter lies beyond the gap.
    EXPECT_FALSE(Saved(Ferry()).ended);

    clock.Advance(TimeSpan::FromMinutes(30));
    Tap("UnlockedBlock/NextButton");
    WaitUntilGone("UnlockedBlock");
    EXPECT_EQ(Text("Message0/Text"), third->replicas.at(0).text);
    EXPECT_EQ(Saved(Ferry()).currentChapter, 3);
    // The count reaches the number of the chapter opened, so the one passed over is included: 3,
    // although only two were read.
    EXPECT_EQ(Saved(Ferry()).unlockedCount, 3);
    ReadToTheEnd();
    WaitFor("LastChapterBlock");
    EXPECT_TRUE(Saved(Ferry()).ended);

    Tap("LeaveButton");
    Tap(Format("Poster{0}", Ferry()));
    // The button's label is awaited first, then its wording, which must turn to reading again
    // because the story has ended.
    WaitUntil("the story page has its chapters", [this] { return IsShown("ChatStoryPage/ReadButton/Text"); });
    WaitUntil("the story is read to its end",
              [this] { return Text("ChatStoryPage/ReadButton/Text") == Localiz::G("story_read_again"); });
    EXPECT_EQ(Text("ChatStoryPage/ChaptersButton/Text"), Localiz::G("chat_story_chapters", {3, 3}));
}

TEST_P(ChatStories, AMessageTooLongToShowIsCut) {
    // Longer than a label shows, and shorter than a field that the chat's limits refuse whole.
    const QByteArray words = QByteArray("word ").repeated(OutsideText::LongestText / 4);
    // Changes the chapter on its way to the app and leaves the store alone. replace() touches
    // every match, so each message grows, and the pattern must match the file's spacing after the
    // colon.
    server.chatWeb.Rewrite(chat::ContentPaths::ChapterData(Ferry(), 1), [&](QByteArray chapter) {
        return chapter.replace(R"("text": ")", R"("text": ")" + words);
    });
    LaunchAsAuthor();
    Tap("LibraryButton");
    ReadFrom(Format("Poster{0}", Ferry()));
    const QString shown = Text("Message0/Text");
    // The ellipsis counts towards the limit: the text keeps one character less than LongestText
    // and the mark fills the last place.
    EXPECT_EQ(shown.size(), OutsideText::LongestText);
    EXPECT_TRUE(shown.startsWith("word word") && shown.endsWith(u'…'));
}

// A reader's list made over a screen and opened again, as the chat's benchmark does, starts afresh each
// time, whatever rows the last opening had views for.
TEST_P(ChatStories, AReaderListOpenedAgainStartsAfresh) {
    LaunchAsAuthor();
    chat::StoryModel::ChapterData chapter;
    for (int i = 0; i < 1000; ++i)
        chapter.replicas.push_back({i, i % 3, "text", Format("Message {0}", i), ""});
    // The index of the last of the thousand messages, so each opening must build the view called
    // Message999.
    Chat().ReadingOf(Ferry()).bookmark = 999;
    // The screen is opened but not given a chapter; only its Body is used, to hold a list made by
    // hand.
    Node& screen = Chat().Open<chat::StoryChat>("ChatStoryChat")->Host();
    auto& list = chat::ScrollView::CreateReader(Chat(), *screen.Require("Body"));
    for (int opening = 0; opening < 3; ++opening) {
        // The same list is filled three times. Rows remembered from the last opening must not make
        // it think that the views exist already.
        list.Init(Ferry(), 1, chapter, {}, false);
        // A single turn of the loop, with no time added, has to be enough for the bookmark's row
        // to be there.
        platform().loop.Tick(0);
        EXPECT_TRUE(list.Area().Content().Find("Message999")) << opening;
    }
}

TEST_P(ChatStories, ALongChapterReopensAtItsBookmarkAndScrollsBackToItsBeginning) {
    LaunchAsAuthor();
    // Each message's text is its own number, so a view reused for another message can be caught by
    // reading it.
    chat::StoryModel::ChapterData chapter;
    for (int i = 0; i < 130; ++i)
        chapter.replicas.push_back({i, 0, "text", QString::number(i), ""});
    // Row 119 of 0 to 129, so one more message moves the bookmark to 120 and leaves nine unread.
    Chat().ReadingOf(Ferry()).bookmark = 119;
    Chat().Open<chat::StoryChat>("ChatStoryChat")->Init(Ferry(), 1, chapter, {}, false);
    NextMessage();
    EXPECT_EQ(Saved(Ferry()).bookmark, 120);

    // Pulled up a screen at a time, the list builds views above what is seen and gives back those far
    // below, and what is seen does not move.
    auto& list = Get<ScrollArea>("Messages");
    // Collects the message views that exist now, in or out of sight, and leaves out the content's
    // other children. Later checks rely on their being in message order.
    const auto shown = [&list] {
        std::vector<Node*> rows = list.Content().Children();
        std::erase_if(rows, [](const Node* row) { return !row->Name().startsWith(u"Message"); });
        return rows;
    };
    int most = 0;
    // Runs until the first message has a view; the cap ends the test with a failure if the list
    // never gets there.
    for (int pull = 0; pull < 100 && !list.Content().Find("Message0"); ++pull) {
        list.SetOffset(list.Offset() - QPointF(0, list.Height() / 2));
        // The row nearest the top edge stands for what the reader is looking at. Its height is
        // taken after the pull, so only a shift caused by building or removing views counts as a
        // jump.
        Node& seen =
            *std::ranges::min(shown(), {}, [](Node* row) { return std::abs(row->WorldPosition().y()); });
        const double height = seen.WorldPosition().y();
        Wait(0.05);
        EXPECT_NEAR(seen.WorldPosition().y(), height, 1) << "the list jumped";
        // The largest number of views alive at once, which must stay below 100 though 121 messages
        // have been read.
        most = std::max(most, int(shown().size()));
    }
    ASSERT_TRUE(list.Content().Find("Message0"));
    EXPECT_LT(most, 100) << "views were kept far out of sight";
    // At the top the views must run from message 0 with no gap and no repeat.
    for (int i = 0; Node * row : shown())
        EXPECT_EQ(row->Require<Label>("Text")->Text(), QString::number(i++));

    // Back at the end, every message is there again, and the place is kept.
    for (int push = 0; push < 100 && !list.Content().Find("Message120"); ++push) {
        list.SetOffset(list.Offset() + QPointF(0, list.Height() / 2));
        Wait(0.05);
    }
    const std::vector<Node*> last = shown();
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back()->Name(), "Message120");
    // The views end at 120, so their first number follows from how many there are: 30 views would
    // run from 91 to 120.
    for (int i = 121 - int(last.size()); Node * row : last)
        EXPECT_EQ(row->Require<Label>("Text")->Text(), QString::number(i++));
    // Scrolling back and forth is not reading, so it must not move the bookmark.
    EXPECT_EQ(Saved(Ferry()).bookmark, 120);
}

TEST_P(ChatStories, OnePlayerWritesMendsAndPublishesWhatAnotherFindsAndReads) {
    // Markup, Cyrillic and an emoji, which the reader must receive unchanged at the end.
    const QString line = "<i>Кто там?</i> 🚌";
    // Each player has a data folder, so the second launch is another person while the server keeps
    // what the first one published.
    dataFolder = "writer";
    LaunchAsAuthor([](SaveLoadData& state) { state.CM_Data.toturialPassed = true; }, GalleryArguments());
    Tap("MyStoriesButton");
    WaitFor("NoStories");
    Screenshot("chat-workshop-empty");
    Tap("NewStoryButton");
    Tap("Genre2");
    Screenshot("chat-new-genre");
    Tap("ChatGenreSelection/NextButton");
    Tap("CreateButton");
    ExpectToast("chat_name_empty");
    Type("NameInput", "Night Bus");
    // Forty-one characters are refused, while the sentence of 31 typed next is accepted.
    Type("DescriptionInput", QString(41, u'x'));
    Tap("CreateButton");
    ExpectToast("chat_excess_of_limit");
    Type("DescriptionInput", "The last stop is not on the map");

    // Named like a picture but holding plain words, so the file's contents and not its ending must
    // decide.
    ASSERT_TRUE(WriteFile(TemporaryPath("notes.png"), "no picture"));
    ASSERT_TRUE(Sprite::Builtin("poster").Render({300, 400}).save(TemporaryPath("photo.png")));
    Tap("PosterButton");
    Screenshot("chat-picker");
    Tap("Files/notes.png");
    ExpectToast("chat_not_a_picture");
    Tap("PosterButton");
    Tap("Files/photo.png");
    Tap("ZoomInButton");
    Drag("Cropper/Frame", {400, 400});
    Screenshot("chat-cropper");
    Tap("Cropper/ConfirmButton");
    WaitUntilGone("Cropper");
    Screenshot("chat-new-story");
    // The cropper gives a poster of one fixed size, whatever the size of the photo; this one was
    // 300 by 400.
    EXPECT_EQ(Get<Picture>("ChatStoryInfoEditing/Poster").GetSprite().Size(), QSize(960, 1600));
    Tap("CreateButton");

    WaitForConstructor();
    // The id is known only once the story has been created, and the posters and the moderator's
    // commands are addressed by it.
    const QString story = QString::number(Chat().StoryContainer.Data().id);
    AddCharacter("Ada", true);
    WriteLine(line);
    AddPicture(Qt::darkCyan);
    SaveChapter();
    Tap("Poster" + story);
    // A new chapter that cannot be opened leaves the author among their stories, where it stands.
    server.chatWeb.Answer(chat::ContentPaths::ChapterData(story.toInt(), 2), "", 404);
    Tap("AddChapterButton");
    ExpectToast("chat_no_connection");
    // The failed answer must be lifted before chapter 2 is edited, which fetches the same data.
    // The chapter exists by now although it could not be opened.
    server.chatWeb.ClearRules();
    Tap("Poster" + story);
    ChapterAction(2, "EditButton");
    WaitForConstructor();
    SaveChapter();

    Tap("Poster" + story);
    ChapterAction(2, "ReleaseButton");
    // Chapter 1 has not been sent yet, so chapter 2 must wait for it.
    ExpectToast("chat_send_previous_chapter");
    ChapterAction(2, "DeleteButton");
    Tap("ChatDialogMenu/ConfirmButton");
    WaitUntilGone("Chapter2");

    Tap("ChatStoryInfo/MenuButton");
    TapInSheet("chat_edit");
    // Remembered before a new photo is picked, so that leaving the form can be shown to restore
    // the old poster.
    const Sprite ownPoster = Get<Picture>("ChatStoryInfo/Poster").GetSprite();
    PickPhoto("PosterButton", Qt::red);
    Wait(0.1);
    PressBack();
    EXPECT_EQ(Get<Picture>("ChatStoryInfo/Poster").GetSprite(), ownPoster) << "the form was left unsaved";
    Tap("ChatStoryInfo/MenuButton");
    TapInSheet("chat_edit");
    Type("NameInput", "Night Tram");
    Tap("ChatStoryInfoEditing/SaveButton");
    WaitUntil("the server to take the card", [this] { return Text("ChatStoryInfo/Name") == "Night Tram"; });

    ChapterAction(1, "ReleaseButton");
    WaitUntil("the toast is up", [this] { return IsShown("ChatToast"); });
    EXPECT_FALSE(OnScreen("ChatToast").intersects(OnScreen("ChatStoryInfo/Name")))
        << "the title stays in sight";
    Screenshot("chat-own-story-toast");
    ExpectToast("chat_chapter_sended");
    ChapterAction(1, "PushBackButton");
    ExpectToast("chat_chapter_returned");
    // Taken back by the author, the chapter has to be sent again before the moderator can return
    // it.
    ChapterAction(1, "ReleaseButton");
    ExpectToast("chat_chapter_sended");
    Moderate({"return", story, "1", "0:Nobody answers"});
    PressBack();
    Screenshot("chat-workshop");
    Tap("Poster" + story);
    Tap("Chapter1/Summary");
    Screenshot("chat-own-story");
    // The chevron points the way that the row will go.
    EXPECT_EQ(Get<Picture>("Chapter1/Summary/Arrow").property("source").toString(), "icons/up");
    Tap("Chapter1/Summary");
    EXPECT_FALSE(IsShown("Chapter1/Menu"));
    EXPECT_EQ(Get<Picture>("Chapter1/Summary/Arrow").property("source").toString(), "icons/down");
    ChapterAction(1, "FeedbackButton");
    WaitUntil("the remark is shown", [this] { return ShowsText("Nobody answers"); });
    Screenshot("chat-remarks");
    PressBack();
    ChapterAction(1, "EditButton");
    WaitUntilGone("ChatStoryInfo");
    WaitForConstructor();
    // Added to the returned chapter after the line and the picture, so the reader finds it as
    // Message2.
    WriteLine("Nobody.");
    SaveChapter();
    Tap("Poster" + story);
    ChapterAction(1, "ReleaseButton");
    ExpectToast("chat_chapter_sended");
    Moderate({"release", story, "1"});
    if (!ListsChatStories())
        return; // where no other reader finds it

    dataFolder = "reader";
    LaunchAsAuthor();
    Tap("LibraryButton");
    Tap("SearchButton");
    // The word occurs only in the new name, so finding the story proves that the renaming reached
    // the server.
    Type("SearchInput", "Tram");
    ReadFrom("Results/Poster" + story);
    ReadToTheEnd();
    EXPECT_EQ(Text("Message0/AuthorName"), "Ada");
    EXPECT_EQ(Text("Message0/Text"), line);
    EXPECT_EQ(Text("Message2/Text"), "Nobody.");
    WaitUntil("the picture has come", [this] { return bool(Get<Picture>("Message1/Image").GetSprite()); });
    // Qt::darkCyan has a green of 128. The tolerance of 4 leaves room for small shifts of colour
    // on the picture's way to the reader.
    EXPECT_NEAR(Get<Picture>("Message1/Image").GetSprite().Image().pixelColor(9, 9).green(), 128, 4);
    PressBack();
    Tap("Results/Poster" + story);
    WaitUntil("the comments can be opened",
              [this] { return IsShown("CommentsButton") && Get<Button>("CommentsButton").IsInteractable(); });
    Tap("CommentsButton");
    Type("ChatComments/Input", "Lovely!");
    Tap("ChatComments/SendButton");
    WaitUntil("the comment is listed", [this] { return ShowsText("Lovely!"); });
}

} // namespace
} // namespace fablewick
