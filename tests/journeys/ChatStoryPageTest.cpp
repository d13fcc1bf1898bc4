/*
 * Plays whole visits to a chat story's page as a player would make them, by tapping and reading
 * nodes found by path, against a chat server that runs with the test. The fixture's helpers bring
 * a test to a filled page, on into the chat, or off the network, and each returns only when the
 * app has got there. What the screens cannot show is read or prepared directly in the server's
 * records and files, or in the app's chat state. Most expected counts lean on the server's sample
 * stories, so a change to those moves the numbers here.
 */
#include "chatstories/reading/comments/StoryFeedback.h"
#include "chatstories/reading/protocol/ContentPaths.h"
#include "core/texts/Localiz.h"
#include "localserver/chat/ChatServer.h"
#include "platform/scene/Button.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Label.h"
#include "platform/scene/ScrollArea.h"
#include "tests/support/journey/ChatJourney.h"

#include <QBuffer>

namespace fablewick {
namespace {

constexpr int Ferry = 2;
constexpr int ForAdults = 5;

class ChatStoryPage : public ChatJourney {
protected:
    // Taps the library button only when the library is not up, so it works both after a launch and
    // after going back from a page.
    void OpenPage(int storyId) {
        if (!IsShown("ChatLibrary"))
            Tap("LibraryButton");
        Tap("Poster" + QString::number(storyId));
        // The page counts as filled once both buttons can be used. Tests read labels and counts
        // straight after this call, without a wait of their own.
        WaitUntil("the page to be filled", [this] {
            return Get<Button>("ChatStoryPage/ReadButton").IsInteractable() &&
                   Get<Button>("CommentsButton").IsInteractable();
        });
    }
    void WaitForText(const QString& path, const QString& text) {
        WaitUntil(path + " to show " + text, [&] { return Text(path) == text; });
    }
    // Ends with the page gone and the chat open, whichever button leads there. The age gate's
    // confirm button is passed in when the gate stands between the two.
    void Read(const QString& button = "ChatStoryPage/ReadButton") {
        Tap(button);
        WaitUntilGone("ChatStoryPage");
        WaitFor("ChatStoryChat");
    }
    // Taking the server offline is not enough: until the app has noticed the drop, its next
    // request would still be made as if connected, and the checks for the message about it would
    // come too early.
    void LoseConnection() {
        server.SetOnline(false);
        WaitUntil("the connection to drop", [this] { return !Chat().Socket.IsConnected(); });
    }
    server::Records& Stored() { return server.Real().Chat().store.records; }
    // Expects messages that end in a space and their number. The space keeps 30 from being found
    // in a comment that ends in 130. Rows that exist but are hidden do not count.
    bool ShowsComment(int id) {
        return std::ranges::any_of(FindAll("ChatComment/Message"), [id](Node* message) {
            return message->IsShown() &&
                   static_cast<Label*>(message)->Text().endsWith(' ' + QString::number(id));
        });
    }
};

class ChatStoryPageScreens : public ChatStoryPage, public testing::WithParamInterface<Phone> {
protected:
    ChatStoryPageScreens() { phone = GetParam(); }
};
ON_PHONES(ChatStoryPageScreens, Phone{"en", {600, 800}}, Phones[1]);

TEST_P(ChatStoryPageScreens, APlayerLikesCommentsRepliesAndReads) {
    // The Russian phone plays stories 7 and 10, the other one stories 2 and 5, because each
    // language has its own.
    const bool russian = QString(phone.language) == u"ru";
    const int story = russian ? 7 : Ferry;
    LaunchAsAuthor();
    OpenPage(russian ? 10 : ForAdults);
    Tap("ChatStoryPage/ReadButton");
    WaitFor("AgeGate");
    Screenshot("chat-age-gate");
    // Going back from the gate closes the gate alone, so a second step back is needed to leave the
    // page.
    PressBack();
    WaitUntilGone("AgeGate");
    PressBack();
    WaitUntilGone("ChatStoryPage");

    OpenPage(story);
    EXPECT_EQ(Text("ChatStoryPage/ReadButton/Text"),
              Localiz::G(ListsChatStories() ? "story_read" : "chat_continue"));
    EXPECT_EQ(Text("ChaptersButton/Text"), Localiz::G("chat_story_chapters", {1, 3}));
    Tap("ChatStoryPage/LikeButton");
    EXPECT_EQ(Text("ChatStoryPage/LikeButton/Count"), "9");
    Screenshot("chat-story-page");

    // Noted before anything is written. Later one comment and one reply are sent, yet the count is
    // expected to grow by one: replies are not counted on the page.
    const int comments = Text("CommentsButton/Count").toInt();
    Tap("CommentsButton");
    // Markup typed by a player must come out as the letters typed, tags included, and not as bold
    // text.
    Type("ChatComments/Input", "<b>Lovely</b>");
    Tap("ChatComments/SendButton");
    EXPECT_EQ(Text("ChatComment[2]/Message"), "<b>Lovely</b>");
    EXPECT_EQ(Text("ChatComments/Input"), "");
    WaitForText("RepliesButton/Count", "1");
    Screenshot("chat-comments");

    Tap("RepliesButton");
    Tap("ChatCommentPage/LikeButton");
    Tap("ReplyButton");
    // The reply button puts the name of the first reply's writer into the field, with a space
    // after it, ready to type on.
    EXPECT_EQ(Text("ChatCommentPage/Input"), '@' + Text("ChatSubComment/Name") + ' ');
    Type("ChatCommentPage/Input", "Twice");
    Tap("ChatCommentPage/SendButton");
    EXPECT_EQ(Text("ChatSubComment[1]/Message"), "Twice");
    Screenshot("chat-replies");
    Tap("ChatCommentPage/BackButton");
    // The list under the replies has to learn of the new reply: its count goes from 1 to 2 without
    // the comments being opened again.
    WaitForText("RepliesButton/Count", "2");
    EXPECT_EQ(Text("ChatComment/LikeButton/Count"), "4");
    // Indexes start at 0, so this is the second comment. It has no replies, and those of the first
    // comment, shown just before, must not be left standing.
    Tap("ChatComment[1]");
    WaitFor("ChatCommentPage/EmptyState");
    EXPECT_FALSE(IsShown("ChatSubComment"));
    PressBack();
    WaitUntilGone("ChatCommentPage");
    PressBack();
    WaitForText("CommentsButton/Count", QString::number(comments + 1));

    Read();
    EXPECT_TRUE(IsShown("ReadingShelf/Poster" + QString::number(story)));
    PressBack();
    OpenPage(story);
    EXPECT_EQ(Text("ChatStoryPage/ReadButton/Text"), Localiz::G("chat_continue"));
    // The like given before reading is still counted once after the page has been left and opened
    // anew.
    EXPECT_EQ(Text("ChatStoryPage/LikeButton/Count"), "9");
    EXPECT_EQ(Text("Viewers/Count"), "17");
    Tap("ChatStoryPage/MenuButton");
    Tap("Button " + Localiz::G("chat_report"));
    Type("ChatReport/Input", "Too wet");
    Screenshot("chat-report");
    Tap("ChatReport/CloseButton");
    WaitUntilGone("ChatReport");
    Tap("AuthorButton");
    WaitFor("ChatAuthorPage");
    EXPECT_FALSE(IsShown("ChatStoryPage"));
}

TEST_F(ChatStoryPage, ALikeOnThePageIsCountedOnThePosterBehindIt) {
    LaunchAsAuthor();
    OpenPage(Ferry);
    const QString poster = "ChatLibrary/Poster" + QString::number(Ferry) + "/Likes/Count";
    // Read while the page is open but before the like, so the check holds for whatever number the
    // sample story starts with.
    const int likes = Text(poster).toInt();
    Tap("ChatStoryPage/LikeButton");
    PressBack();
    WaitForText(poster, QString::number(likes + 1));
}

TEST_F(ChatStoryPage, TheAuthorSeesTheirOwnPictureOnTheirPageAndComments) {
    // One plain colour survives scaling unchanged, which lets the check below compare a pixel
    // exactly.
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    server.web.Answer("me.png", png);
    LaunchAsAuthor([this](SaveLoadData& state) {
        state.Social_Data.userData.authorized = true;
        state.Social_Data.userData.photo = server.web.Address("me.png");
    });
    // The picture arrives over the network, so this waits for it. The sprite is drawn at 8 by 8
    // and the pixel at (4, 4), beside the middle, is compared; a null image means there is nothing
    // to draw yet.
    const auto expectRed = [this](const QString& path) {
        WaitUntil(path + " to show the player's picture", [&] {
            const QImage shown = Get<Picture>(path).GetSprite().Render({8, 8});
            return !shown.isNull() && shown.pixelColor(4, 4) == QColor(Qt::red);
        });
    };

    Tap("MyStoriesButton");
    expectRed("ChatAuthorPage/Photo");
    Screenshot("chat-workshop-own-picture");
    PressBack();
    OpenPage(Ferry);
    Tap("CommentsButton");
    Type("ChatComments/Input", "Mine");
    Tap("ChatComments/SendButton");
    expectRed("ChatComment[2]/Photo");
    Screenshot("chat-own-comment");
}

TEST_F(ChatStoryPage, TheAgeGateIsPassedOnce) {
    LaunchAsAuthor();
    OpenPage(ForAdults);
    Screenshot("chat-story-page");
    Tap("ChatStoryPage/ReadButton");
    Screenshot("chat-age-gate");
    PressBack();
    WaitUntilGone("AgeGate");
    // Turning back at the gate must not leave the story among those being read.
    EXPECT_EQ(Chat().Reading(ForAdults), nullptr);
    Tap("ChatStoryPage/ReadButton");
    Read("AgeGate/ConfirmButton");

    Restart();
    WaitForStartUp();
    WaitForChatServer();
    OpenPage(ForAdults);
    // Goes through the page's own button this time. If the gate came up again, the chat would not
    // open and the wait inside would fail, so this also proves that the answer outlived the
    // restart.
    Read();
}

TEST_F(ChatStoryPage, AFinishedStoryStartsAgainUnlessAChapterIsChosen) {
    LaunchAsAuthor();
    // All three chapters are unlocked and the last one has been ended, which is what makes the
    // story a finished one.
    Chat().Data()->readingStories = {
        {.storyId = Ferry, .unlockedCount = 3, .currentChapter = 3, .bookmark = 4, .lastEndedChapter = 3}};
    OpenPage(Ferry);
    Tap("ChaptersButton");
    Tap("Chapter2");
    Read();
    // The chapter tapped in the list wins over starting again from the first.
    EXPECT_EQ(Chat().StoryContainer.ChapterNumber(), 2);
    PressBack();

    OpenPage(Ferry);
    // Looking into chapter 2 has not made the story unfinished: the button still offers to read it
    // again, and without a choice it starts at chapter 1.
    EXPECT_EQ(Text("ChatStoryPage/ReadButton/Text"), Localiz::G("story_read_again"));
    Read();
    EXPECT_EQ(Chat().StoryContainer.ChapterNumber(), 1);
}

TEST_F(ChatStoryPage, DeletedCommentsAndPlainUsersAreNamedAndAnUnsentTextStays) {
    LaunchAsAuthor();
    // One statement makes both cases: comment 1 gets the user -1, shown as deleted, and comment 3
    // gets user 17, who has no name of their own and is called by number.
    Stored().Run("UPDATE comments SET user = iif(id = 1, -1, 17) WHERE id IN (1, 3)", {});
    OpenPage(Ferry);
    Tap("CommentsButton");
    WaitForText("ChatComment[1]/Name", "User 17");
    EXPECT_EQ(Text("ChatComment/Name"), Localiz::G("chat_comment_deleted"));
    EXPECT_EQ(Text("ChatComment/Message"), "");
    // Two comments are listed but only one has a like button, because a deleted comment cannot be
    // liked.
    EXPECT_EQ(FindAll("ChatComment/LikeButton").size(), 1U);

    LoseConnection();
    Type("ChatComments/Input", "Still here");
    Tap("ChatComments/SendButton");
    EXPECT_EQ(Text("ChatToast/Text"), Localiz::G("chat_no_connection"));
    EXPECT_EQ(Text("ChatComments/Input"), "Still here");
}

// Three hundred comments of a thousand characters each once took more memory than there was. Rows are
// made for only those near the sight.
TEST_F(ChatStoryPage, HundredsOfLongCommentsAreReadToTheEndWithFewRows) {
    LaunchAsAuthor();
    // Eighteen characters 55 times make 990. The query adds a space and the number, so comment 300
    // is 994 characters long.
    const QString text = QString("All the way down. ").repeated(55).left(1000);
    // Counts i from 1 to 300 and writes one comment for each, by users 100 to 103 in turn. A
    // parent of -1 makes it a comment and not a reply. The number at the end is what ShowsComment
    // looks for.
    Stored().Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                 "INSERT INTO comments(story, user, parent, text, written) SELECT ?1, 100 + i % 4, -1, "
                 "?2 || ' ' || i, '2026-01-01' FROM n",
                 {Ferry, text});
    const int last = 300;
    OpenPage(Ferry);
    Tap("CommentsButton");
    WaitFor("ChatComment");
    auto& list = Get<ScrollArea>("ChatComments/List");
    const auto rows = [this] { return Get<Node>("ChatComments/Rows").ChildCount(); };
    // The largest number of rows seen after any push, since a peak halfway would be missed by
    // counting only at the end.
    int most = 0;
    // Each push moves the list by two of its heights, then gives it a moment to make rows. The
    // limit of 1000 pushes turns an end that is never reached into a failed check below instead of
    // an endless loop.
    for (int push = 0; push < 1000 && !ShowsComment(last); ++push) {
        list.SetOffset(list.Offset() + QPointF(0, 2 * list.Height()));
        Wait(0.02);
        most = std::max(most, rows());
    }
    ASSERT_TRUE(ShowsComment(last));
    EXPECT_LT(std::max(most, rows()), 40);
    WaitForText("ChatComment/RepliesButton/Count", "0");
    Screenshot("chat-comments-at-the-end");
}

// The server's budgets and word list, told in the player's words the moment it refuses; the text stays.
TEST_F(ChatStoryPage, ARefusedCommentSaysWhyAtOnceAndKeepsItsText) {
    LaunchAsAuthor();
    OpenPage(Ferry);
    Tap("CommentsButton");
    const auto send = [this](const QString& text) {
        Type("ChatComments/Input", text);
        Tap("ChatComments/SendButton");
    };
    // Looks at the last row alone, so a comment counts as taken only when it stands at the end of
    // the list.
    const auto waitForLast = [this](const QString& text) {
        WaitUntil("the last comment to be " + text,
                  [&] { return FindAll("ChatComment/Message").back()->AccessibleName() == text; });
    };
    const auto expectRefused = [this](const char* key, const QString& text) {
        WaitFor("ChatToast");
        EXPECT_EQ(Text("ChatToast/Text"), Localiz::G(key));
        EXPECT_EQ(Text("ChatComments/Input"), text);
        // The toast has to be gone before the next step, or the next wait for a toast would be met
        // by this one. The field is emptied by hand because a refusal leaves the text in it.
        Tap("ChatToast");
        WaitUntilGone("ChatToast");
        Get<InputField>("ChatComments/Input").SetText({});
    };
    send("You moron");
    expectRefused("chat_refused_words", "You moron");
    // Five quick comments pass and the sixth is refused. Waiting for each one to appear makes sure
    // the server has taken it before the next is sent.
    for (int comment = 1; comment <= 5; ++comment) {
        send("Quick " + QString::number(comment));
        waitForLast("Quick " + QString::number(comment));
    }
    send("Once more");
    Screenshot("chat-comment-refused");
    expectRefused("chat_refused_too_fast", "Once more");
    // Moves the test's clock instead of waiting. After 61 seconds the very text that was refused
    // is taken.
    clock.Advance(TimeSpan::FromSeconds(61));
    send("Once more");
    waitForLast("Once more");
}

// A report with its screenshot is far larger than the server takes from a connection that has not shown
// who is asking, and it may be the first thing sent after the connection came back.
TEST_F(ChatStoryPage, AReportWithAScreenshotIsTakenFirstThingAfterTheConnectionCameBack) {
    const QString gallery = TemporaryPath("gallery");
    QDir().mkpath(gallery);
    // Noise hardly compresses, so the PNG stays large; a plain picture of this size would shrink
    // to very little and prove nothing. The largest sum in the formula is about 88 million, well
    // within an int.
    QImage picture(600, 800, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7919 + y * 104'729) % 251, (x ^ y) % 253, (x * y) % 241));
    ASSERT_TRUE(picture.save(gallery + "/noise.png"));
    LaunchAsAuthor({}, {"--set=gallery.folder=" + gallery});
    OpenPage(Ferry);
    Tap("ChatStoryPage/MenuButton");
    Tap("Button " + Localiz::G("chat_report"));
    Type("ChatReport/Input", "Back again");
    Tap("ScreenshotButton");
    Tap("PickerSheet/noise.png");
    WaitFor("ChatReport/Screenshot");
    // The form is filled in before the connection drops, so that sending is the first thing the
    // player does once it is back.
    LoseConnection();
    server.SetOnline(true);
    WaitUntil("the connection to come back", [this] { return Chat().Socket.IsConnected(); });
    Tap("ChatReport/SendButton");
    WaitFor("ChatToast");
    EXPECT_EQ(Text("ChatToast/Text"), Localiz::G("chat_report_sended"));
    // The query gives 1 for a picture above 65536 bytes and 0 for a smaller one. A single 1 also
    // shows that the report was stored once.
    EXPECT_EQ(Stored().Ids("SELECT length(screen) > 65536 FROM reports WHERE text = 'Back again'", {}),
              std::vector{1});
}

TEST_F(ChatStoryPage, AReportNeedsATextOrAScreenshotAndAConnection) {
    const QString gallery = TemporaryPath("gallery");
    QDir().mkpath(gallery);
    QImage picture(90, 160, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(gallery + "/shot.png"));
    LaunchAsAuthor({}, {"--set=gallery.folder=" + gallery});
    OpenPage(Ferry);
    const auto openForm = [this] {
        Tap("ChatStoryPage/MenuButton");
        Tap("Button " + Localiz::G("chat_report"));
    };
    openForm();
    // Sent with nothing filled in, which must store nothing; the check of the stored reports below
    // would find a second row.
    Tap("ChatReport/SendButton");
    Tap("ScreenshotButton");
    Tap("PickerSheet/shot.png");
    WaitFor("ChatReport/Screenshot");
    Screenshot("chat-report");
    Tap("ChatReport/SendButton");
    EXPECT_EQ(Text("ChatToast/Text"), Localiz::G("chat_report_sended"));
    // Gives the story's number for a report with a picture and no text, and 0 for any other. One 2
    // therefore means one report, of the right kind and for the right story.
    WaitUntil("one report, with a picture alone", [this] {
        return Stored().Ids("SELECT iif(text = '' AND screen != '', story, 0) FROM reports", {}) ==
               std::vector{Ferry};
    });

    // The next toast is read without waiting, so the one about the sent report must be gone first.
    WaitUntilGone("ChatToast");
    openForm();
    Type("ChatReport/Input", "Too wet");
    LoseConnection();
    Tap("ChatReport/SendButton");
    EXPECT_EQ(Text("ChatToast/Text"), Localiz::G("chat_no_connection"));
    EXPECT_EQ(Text("ChatReport/Input"), "Too wet");
}

TEST_F(ChatStoryPage, RemarksStandBesideTheirMessages) {
    LaunchAsAuthor();
    OpenPage(Ferry);
    using Remarks = chat::StoryModel::ModerationFeedback;
    auto& files = server.Real().Chat().store.files;
    // The moderators' remarks are for the story's author alone.
    Stored().Run("UPDATE stories SET author = ? WHERE id = ?", {Chat().User().id, Ferry});
    // Number 0 holds the remarks on the whole story, and only the first of them is shown. Number 1
    // holds those on chapter 1, each tied to a message by its id.
    files.Write(chat::ContentPaths::ModerationFeedbackData(Ferry, 0),
                Remarks{{{0, "Nearly there."}, {0, "Not shown."}}});
    files.Write(chat::ContentPaths::ModerationFeedbackData(Ferry, 1),
                Remarks{{{1, "Who says this?"}, {999, "Gone since."}}});
    auto* screen = Chat().Open<chat::StoryFeedback>("ChatStoryFeedback");
    // The screen is filled twice on purpose: rows from the first chapter asked for must not stay
    // when another is shown.
    screen->Init(2);
    screen->Init(1);
    EXPECT_EQ(Text("ChatMainRemark/Remark"), "Nearly there.");
    // A remark whose message no longer exists is still listed, but without a quotation: two
    // remarks, one replica.
    EXPECT_EQ(Text("ChatRemark[1]/Remark"), "Gone since.");
    EXPECT_EQ(FindAll("ChatRemark/Replica").size(), 1U);
    const auto& messages = Chat().StoryContainer.ChapterData().replicas;
    EXPECT_EQ(Text("ChatRemark/Replica"),
              std::ranges::find(messages, 1, &chat::StoryModel::ChapterData::Replica::id)->text);
    Screenshot("chat-remarks-main");
    // One main remark and two beside messages. A fourth would be the second main remark or a row
    // left from the first filling.
    EXPECT_EQ(FindAll("Remark").size(), 3U);
}

} // namespace
} // namespace fablewick
