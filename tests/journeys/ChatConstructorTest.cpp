/*
 * Drives the chat constructor through its controls and compares what the author sees with what the
 * local server holds. CreateStory launches as an author and makes a story, Open shows its first
 * chapter, and the other helpers edit it; where a test needs the server in a certain state, it
 * writes to the server's store directly. Stored() folds a chapter into one string, so a single
 * comparison covers the order, author, text and picture of its messages. Saving goes on after the
 * tap, so the tests wait for a toast or for the server's copy before they judge.
 */
#include "chatstories/authoring/constructor/ConstuctorController.h"
#include "chatstories/reading/protocol/ContentPaths.h"
#include "core/texts/Localiz.h"
#include "localserver/chat/ChatServer.h"
#include "platform/scene/Button.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Label.h"
#include "platform/scene/ScrollArea.h"
#include "tests/support/journey/ChatJourney.h"

namespace fablewick {
namespace {

namespace StoryModel = chat::StoryModel;
namespace Paths = chat::ContentPaths;

struct ChatConstructor : ChatJourney {
    void CreateStory(bool tutorialPassed = true, const QString& name = "The Night Bus") {
        LaunchAsAuthor({}, GalleryArguments());
        // Set after the launch and before the constructor is opened, since it decides whether the
        // tutorial comes first.
        Chat().Data()->toturialPassed = tutorialPassed;
        // The id arrives later, through the callback; until then story stays 0, which the wait
        // below takes as "not yet".
        Chat().Socket.CreateStory(1, name, "", "en", Sprite::Builtin("chat/default_hero_image"),
                                  {&Chat(), [this](int id) { story = id; }, {}});
        WaitUntil("the story exists", [this] { return story != 0; });
    }
    /// Until the chapter is shown. My Stories, which saving opens, may still be loading meanwhile: the one
    /// loading overlay that both share says nothing about the constructor then.
    void Open() {
        // Shared with the callback, which may still be called after a wait that failed has ended
        // this function; a reference to a local would be dangling by then.
        const auto ready = std::make_shared<bool>(false);
        Chat().OpenConstuctor(story, 1, [ready] { *ready = true; });
        WaitUntil("the chapter is shown", [ready] { return *ready; });
        WaitForConstructor();
    }
    server::ChatStore& Store() { return server.Real().Chat().store; }
    /// As the author has it: a change to a released chapter is kept apart until the moderator lets it
    /// through.
    QString Stored(bool asReadersHaveIt = false) {
        const auto released = Store().files.Read<StoryModel::ChapterData>(Paths::ChapterData(story, 1));
        const auto changed = Store().WaitingChange(story, 1);
        // A waiting change wins unless the readers' version is asked for. If there is neither, the
        // chapter is empty and so is the string.
        const StoryModel::ChapterData chapter =
            changed && !asReadersHaveIt ? *changed : released.value_or(StoryModel::ChapterData{});
        QStringList lines;
        // A message becomes author, colon, text and picture name: "0:The end" for a text,
        // "2:image_0" for a picture without one.
        for (const auto& message : chapter.replicas)
            lines << QString::number(message.author) + u':' + message.text + message.imageName;
        return lines.join(u'|');
    }
    void WaitForStored(const QString& expected) {
        WaitUntil("the server has " + expected, [&] { return Stored() == expected; });
    }
    // Collected anew on each call; the pointers must not be kept over an edit or a reopening,
    // which can remake the messages.
    std::vector<Node*> Messages() { return Get<ScrollArea>("Constructor/Messages").Content().Children(); }
    // Messages count from 0 at the top. With an empty button name the menu is left open.
    void Choose(int message, const QString& button) {
        Tap(*Messages().at(message)->Require("Bubble"));
        if (!button.isEmpty())
            Tap("EditMenu/" + button);
    }
    void SaveText(const QString& text) {
        Type("ReplicaEditor/Input", text);
        Tap("ReplicaEditor/SaveButton");
    }
    /// Two neighbours' words, as "Imagen arriba Imagen abajo", must not read as one line: an em apart at
    /// least, where a space between words is a third of one.
    void ExpectTheEditMenusWordsApart() {
        std::vector<QRectF> words;
        qreal em = 0;
        for (Node* node : FindAll("EditMenu/Label")) {
            const auto& label = *qobject_cast<Label*>(node);
            // Gathers the lines as drawn, since a label's own box can be wider than its words and
            // would hide a gap or invent an overlap.
            QRectF text;
            for (int line = 0; line < label.LineCount(); ++line)
                text |= label.LineRect(line);
            words.push_back(label.mapRectToScene(text));
            // Brings the font size to the scale of the screen: size 20 in a label 100 wide that is
            // shown 50 wide gives an em of 10.
            em = label.FontSize() * OnScreen(label).width() / label.Width();
        }
        // Without the exact count, a menu with no labels would pass, as the loop would have
        // nothing to compare.
        ASSERT_EQ(words.size(), 5U);
        for (size_t i = 1; i < words.size(); ++i)
            EXPECT_GE(words[i].left() - words[i - 1].right(), em)
                << "between words " << i << " and " << i + 1;
    }
    void ExpectToast(const char* key) {
        WaitUntil(key, [&] {
            return std::ranges::any_of(FindAll("ChatToast/Text"),
                                       [&](Node* text) { return text->AccessibleName() == Localiz::G(key); });
        });
        // Sends the toast away and waits until it has gone, so that the next check cannot take
        // this one for its own.
        Tap("ChatToast");
        WaitUntilGone("ChatToast");
    }

    int story = 0;
};

struct ChatConstructorScreens : ChatConstructor, testing::WithParamInterface<Phone> {
    // The phone has to be chosen before the launch, which a test makes in its body.
    ChatConstructorScreens() { phone = GetParam(); }
};
ON_EVERY_PHONE(ChatConstructorScreens);

TEST_P(ChatConstructorScreens, TheTutorialLeadsToAChapterThatIsWrittenEditedAndSaved) {
    CreateStory(false);
    // Open() would not do here, as it waits for the chapter and the tutorial stands in front of
    // it.
    Chat().OpenConstuctor(story, 1);
    for (int page = 0; page < 12; ++page) {
        WaitUntil("the page can be read", [this] { return !Chat().Loading.IsShown(); });
        if (page == 1 || page == 5 || page == 7 || page == 9)
            Screenshot("chat-tutorial-" + QString::number(page));
        if (page == 5) {
            // The demonstration speaks the player's language, whatever the template story's own.
            // Told apart from the player's own story, which has just been made.
            EXPECT_EQ(Text("Demonstration/Header/Title"), Localiz::G("chat_tutorial_story"));
            QStringList lines;
            for (Node* text : FindAll("Demonstration/Messages/Bubble/Text"))
                lines << text->AccessibleName();
            EXPECT_EQ(lines,
                      QStringList({Localiz::G("chat_tutorial_farewell"), Localiz::G("chat_tutorial_descends"),
                                   Localiz::G("chat_tutorial_juliets_lines")}));
            QStringList speakers;
            for (Node* name : FindAll("Demonstration/Messages/Bubble/AuthorName"))
                speakers << name->AccessibleName();
            // Three messages but two names: one of the bubbles shows no speaker.
            EXPECT_EQ(speakers,
                      QStringList({Localiz::G("chat_tutorial_romeo"), Localiz::G("chat_tutorial_juliet")}));
        }
        EXPECT_EQ(Text("Tutorial/NextButton/Text"),
                  Localiz::G(page < 11 ? "chat_next" : "chat_tutorial_start"));
        if (page == 11)
            Screenshot("chat-tutorial-11");
        // Going back must not leave the tutorial: the button tapped next has to be there still, on
        // each of the twelve pages.
        PressBack();
        Tap("Tutorial/NextButton");
    }
    EXPECT_TRUE(SavedState().CM_Data.toturialPassed);
    WaitForConstructor();
    Screenshot("chat-constructor-empty");

    WriteLine("Midnight.");
    AddCharacter("Ada", true);
    // The tags belong to the text; the stored chapter below must have them exactly as typed.
    WriteLine("<b>Привет</b>");
    AddCharacter("Bram");
    AddPicture(Qt::darkCyan);
    // Three messages so far: the opening line, Ada's and Bram's picture. "First" goes on top and
    // moves each of them down by one, so index 1 below is the opening line.
    Choose(0, "AboveButton");
    SaveText("First");
    Choose(1, "EditButton");
    Screenshot("chat-constructor-text-editor");
    SaveText("One idiot o'clock.");
    // The refused text stays in the open editor, so the author can correct it and save again.
    ExpectToast("chat_bad_words");
    EXPECT_EQ(Text("ReplicaEditor/Input"), "One idiot o'clock.");
    SaveText("One o'clock.");
    // Index 2 is Ada's line. The editor was opened to write below it, but the AtEnd button puts
    // the text last, behind the picture.
    Choose(2, "BelowButton");
    Type("ReplicaEditor/Input", "The end");
    Tap("ReplicaEditor/AtEndButton");
    Choose(0, "RemoveButton");
    // With "First" removed, the picture has moved up from 3 to 2. No button is tapped yet, so that
    // the open menu can be measured.
    Choose(2, {});
    Screenshot("chat-constructor-menu");
    ExpectTheEditMenusWordsApart();
    Tap("EditMenu/EditButton");
    PickPhoto("ImageEditor/PickButton", Qt::darkRed);
    Screenshot("chat-constructor-picture-editor");
    Tap("ImageEditor/SaveButton");
    Tap("Constructor/WriteButton");
    EXPECT_FALSE(Get<Button>("BigInput/SendButton").IsInteractable());
    Screenshot("chat-constructor-input");
    Tap("BigInput/CloseButton");

    // A long press opens the character's window for editing.
    Hold("Constructor/Hero2", 0.7);
    Tap("AddWindow/AvatarButton");
    TapInSheet("chat_gallery");
    Tap("AvatarGallery/TabButton1");
    WaitFor("Roof/Avatar[1]");
    WaitUntilGone("Roof/Spinner");
    Screenshot("chat-avatar-gallery");
    EXPECT_EQ(Text("Roof/StoryTitle"), Localiz::G("chat_avatars_roof"));
    const QString theo = Localiz::G("chat_avatar_theo");
    Tap("Roof/Avatar[1]");
    // The avatar brings its own name along, which replaces Bram's.
    EXPECT_EQ(Text("AddWindow/Name"), theo);
    Tap("AddWindow/OkButton");

    Tap("Constructor/ReadButton");
    WaitFor("ClickToStart");
    ReadToTheEnd();
    WaitFor("LastChapterBlock");
    Screenshot("chat-preview-end");
    // Reading a preview must leave no reading progress behind for the story.
    EXPECT_EQ(Chat().Reading(story), nullptr);
    PressBack();
    SaveChapter();
    WaitForStored("0:One o'clock.|1:<b>Привет</b>|2:image_0|0:The end");
    Open();
    EXPECT_EQ(Text("Constructor/Hero2/Name"), theo);
    WaitUntil("the picture is back", [this] { return bool(Chat().StoryContainer.ChapterImage("image_0")); });
    // Qt's dark red has 128 in its red channel and dark cyan has 0, so a value above 100 proves
    // that the replacement was stored and not the first picture. The margin allows for
    // compression.
    EXPECT_GT(Chat().StoryContainer.ChapterImage("image_0").Image().pixelColor(9, 9).red(), 100);
}

// Its canvas is made a message a frame behind the overlay, which My Stories, loading at the same time, must
// not take away.
TEST_F(ChatConstructor, ALongChapterOpenedWhileMyStoriesLoadsTakesNothingBeforeItIsWhole) {
    constexpr int Long = 199;
    CreateStory();
    StoryModel::ChapterData chapter;
    for (int id = 0; id < Long; ++id)
        chapter.replicas.push_back({id, 0, "text", QString::number(id), ""});
    // The ids in use are 0 to 198, so the next message has to get 199 or it would share one.
    chapter.nextReplicaId = Long;
    ASSERT_TRUE(Store().files.Write(Paths::ChapterData(story, 1), chapter));

    Tap("MyStoriesButton");
    Tap("Poster" + QString::number(story));
    Tap("Chapters/Summary");
    Tap("Chapters/Menu/EditButton");
    WaitForConstructor();
    EXPECT_EQ(Messages().size(), std::size_t(Long));

    // Right after a save, while My Stories still waits for its list: nothing that a player taps opens it so
    // soon, but nothing else stops it either.
    const auto reopen = [this] {
        SaveChapter();
        // An ASSERT inside a lambda leaves the lambda only, so the test itself goes on after a
        // failure here.
        ASSERT_TRUE(Chat().Loading.IsShown()) << "My Stories waits for its list";
        Chat().OpenConstuctor(story, 1);
        WaitUntil("the canvas is being made", [this] { return !Messages().empty(); });
    };
    reopen();
    bool uncovered = false;
    WaitUntil("the canvas is whole", [&] {
        const bool whole = Messages().size() == std::size_t(Long);
        // Looks on every pass of the wait and keeps what it saw: one moment with a partial canvas
        // and no overlay is enough to fail, even if the overlay comes back.
        uncovered |= !whole && !Chat().Loading.IsShown();
        return whole && !Chat().Loading.IsShown();
    });
    EXPECT_FALSE(uncovered) << "before the canvas was whole";
    WriteLine("last");
    EXPECT_EQ(Messages().size(), std::size_t(Long + 1));

    reopen();
    // Makes sure that the canvas is still incomplete; otherwise the attempt that follows would
    // prove nothing.
    ASSERT_LT(Messages().size(), std::size_t(Long + 1));
    // Sets the text and calls the controller directly, because the overlay is in the way of taps.
    // The message must be ignored, leaving the 200 that were saved.
    Chat().Constuctor->Host().Require<InputField>("BigInput/Input")->SetText("too early");
    Chat().Constuctor->AddTextReplica();
    WaitForConstructor();
    EXPECT_EQ(Messages().size(), std::size_t(Long + 1));
    EXPECT_EQ(Chat().StoryContainer.ChapterData().replicas.back().text, "last");
}

TEST_F(ChatConstructor, WorkStaysWhenItCannotBeSavedUntilTheAuthorLeavesOnPurpose) {
    CreateStory();
    Open();
    WriteLine("You idiot");
    ExpectToast("chat_bad_words");
    // The refused line is still in the input, so saving stops with a reminder instead of leaving
    // it out unnoticed.
    Tap("Constructor/Header/SaveButton");
    ExpectToast("chat_unsent_message");
    EXPECT_EQ(Text("BigInput/Input"), "You idiot");
    Type("BigInput/Input", "You dear");
    Tap("BigInput/SendButton");

    server.SetOnline(false);
    Tap("Constructor/Header/SaveButton");
    ExpectToast("chat_no_connection");
    EXPECT_EQ(Messages().size(), 1u);
    // Going back with unsaved work asks first; the constructor closes only after the author has
    // chosen to leave.
    PressBack();
    TapInSheet("chat_leave_unsaved");
    WaitUntilGone("Constructor");
}

// The server checks the story's words again, with a list that may have grown since the application had
// it; until it has taken the chapter, the author stays with the work.
TEST_F(ChatConstructor, AChapterThatTheServerRefusesStaysWithTheAuthorToBeSentAgain) {
    CreateStory();
    Open();
    WriteLine("Last stop");
    AddPicture(Qt::darkCyan);
    const QString before = Stored();
    // The word occurs in the story's name, "The Night Bus", and not in the chapter, and the
    // application's own list does not have it yet. So the refusal can come from the server alone.
    Store().badWords.push_back({99, "bus"});
    Tap("Constructor/Header/SaveButton");
    ExpectToast("chat_refused_words");
    EXPECT_TRUE(IsShown("Constructor"));
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Stored(), before);

    Store().badWords.pop_back();
    SaveChapter();
    WaitUntil("the server has the chapter",
              [this] { return Stored().contains(":Last stop|") && Stored().endsWith(":image_0"); });
}

TEST_F(ChatConstructor, APublishedChapterIsSavedAsChangesAndOneInModerationNotAtAll) {
    CreateStory();
    Open();
    WriteLine("a");
    WriteLine("b");
    SaveChapter();
    WaitForStored("0:a|0:b");

    Store().SetStatus(story, 1, StoryModel::Status::Released);
    // The chapter and the story each carry a status, and both are set to released.
    auto published = Store().files.Read<StoryModel::Data>(Paths::FullData(story));
    published->status = StoryModel::Status::Released;
    ASSERT_TRUE(Store().SaveStory(*published));
    Open();
    // From a, b: removing the first leaves b, the picture goes behind it, c above it, and d above
    // b at index 1. That gives c, d, b, picture, as expected below.
    Choose(0, "RemoveButton");
    AddPicture(Qt::blue);
    Choose(0, "AboveButton");
    SaveText("c");
    // Added without the second argument that the first test passes for its Ada, she becomes author
    // 2 and not 1.
    AddCharacter("Ada");
    Choose(1, "AboveButton");
    SaveText("d");

    // Without the stored copy no change list can be made: the author stays with the work.
    server.chatWeb.Answer(Paths::ChapterData(story, 1), "", 404);
    Tap("Constructor/Header/SaveButton");
    ExpectToast("chat_no_connection");
    EXPECT_EQ(Messages().size(), 4u);
    // The rule that answers 404 has to go first, or this save would fail like the one before.
    server.chatWeb.ClearRules();
    SaveChapter();
    WaitForStored("0:c|2:d|0:b|0:image_0");
    // Readers keep the released text while the change waits for the moderator.
    EXPECT_EQ(Stored(true), "0:a|0:b");
    Open();
    // The author's view is loaded from the waiting change, since the released chapter has no such
    // character.
    EXPECT_EQ(Text("Constructor/Hero2/Name"), "Ada");

    Store().SetStatus(story, 1, StoryModel::Status::InModeration);
    WriteLine("e");
    SaveChapter();
    ExpectToast("chat_not_saved_in_moderation");
    // The toast alone is not enough: "e" must not have reached the server either.
    WaitForStored("0:c|2:d|0:b|0:image_0");
}

TEST_F(ChatConstructor, ReplayingTheTutorialKeepsTheChapterEvenWithoutItsTemplate) {
    // Names a story that the server does not have, and has to be set before the launch inside
    // CreateStory.
    arguments << "--set=chat.tutorialStory=999";
    CreateStory();
    Open();
    WriteLine("kept");
    AddCharacter("Bram");
    WriteLine("dropped");
    Tap("Constructor/TutorialButton");
    ExpectToast("chat_no_connection");
    // Without its template the tutorial still has all twelve pages and ends in the constructor.
    for (int page = 0; page < 12; ++page)
        Tap("Tutorial/NextButton");
    WaitForConstructor();
    EXPECT_EQ(Messages().size(), 2u);

    Hold("Constructor/Hero2", 0.7);
    // Putting a character aside hides him from the bar but keeps his messages, so index 1 below is
    // still his line. Opening that line for editing brings him back, which lets the test hold his
    // button again.
    Tap("AddWindow/PutAsideButton");
    WaitForConstructor();
    EXPECT_FALSE(IsShown("Constructor/Hero2"));
    Choose(1, "EditButton");
    Tap("ReplicaEditor/CancelButton");
    Hold("Constructor/Hero2", 0.7);
    // Deleting him, unlike putting him aside, takes his messages too: "dropped" goes, and with
    // "last" there are two again.
    Tap("AddWindow/DeleteButton");
    Tap("ConfirmButton");
    WriteLine("last");
    EXPECT_EQ(Messages().size(), 2u);
    SaveChapter();
    WaitForStored("0:kept|0:last");
}

TEST_F(ChatConstructor, TheHeaderKeepsTheChapterInOnePiece) {
    // The long French title on a screen 450 wide makes the header wrap, which is the case to test.
    phone = {"fr", {450, 800}};
    CreateStory(true, "Le phare de minuit");
    Open();
    Screenshot("chat-constructor-long-title");
    QStringList lines = Get<Label>("Constructor/Header/Title").Lines();
    // No-break spaces hold the chapter's words together in the header; they are turned into plain
    // ones to match the text that is looked for.
    lines.replaceInStrings(QChar(QChar::Nbsp), " ");
    EXPECT_TRUE(std::ranges::any_of(lines, [](const QString& line) {
        return line.contains(Localiz::G("chat_chapter", {1}));
    })) << lines.join(u'|').toStdString();
}

} // namespace
} // namespace fablewick
