/*
 * Drives ChapterEditor on a small chapter and reads the result back as one line of text. The
 * fixture holds the story, the chapter, the limits and the banned words that the editor works
 * with; an edit changes the chapter in place, and Texts shows what came of it. Further cases turn
 * two states of a chapter into a change list, play that list back as its receiver would, and check
 * the names and ids of characters. The two tables of edits empty the chapter before each case, so
 * ids count from 0 again.
 */
#include "chatstories/authoring/model/ChapterEditor.h"
#include "tests/support/Testing.h"

namespace fablewick::chat {
namespace {

using testing::ElementsAre;

struct ChapterEditing : testing::Test {
    // A message reads as id:text and a picture as id:image name, so one comparison, such as with
    // "3:c 5:image_1", checks ids, order and content together.
    QString Texts() const {
        QStringList texts;
        for (const auto& message : chapter.replicas)
            texts << QString::number(message.id) + u':' + message.text + message.imageName;
        return texts.join(u' ');
    }
    void Write(std::initializer_list<const char*> texts, int author = 0) {
        // A failed ASSERT leaves only this helper: the calling test goes on with fewer messages.
        for (const char* text : texts)
            ASSERT_TRUE(editor.AddText(author, text));
    }

    StoryModel::Data story;
    StoryModel::ChapterData chapter;
    ChapterSettingsGO limits{.MaxReplicasCountLimit = 4, .MaxCharInReplicaLimit = 5, .HeroNameLimit = 5};
    std::vector<StoryModel::BadWord> badWords{{1, "abc"}};
    // Members are built in the order of declaration, and the editor is built from the four above,
    // so it stays last. It follows later assignments to chapter, which lets a test write chapter =
    // {} and go on with the same editor.
    ChapterEditor editor{story, chapter, limits, badWords};
};

QString Refusal(const Status& status) {
    return status ? "" : status.Message();
}

TEST_F(ChapterEditing, EachWayOfWritingHasItsOwnChecksInItsOwnOrder) {
    enum Way { Add, Insert, Append, Change };
    // A text that breaks two rules shows which is tested first: "xAbCx" in a full chapter is
    // refused for its word, not for the count, and "abc and more", 12 characters long, for its
    // word, not for its length. Insert accepts "abc", so it does not look for bad words; Append
    // accepts a fifth message, so it does not count them.
    const struct {
        Way way;
        bool full;
        const char* text;
        // Length is measured after trimming and in UTF-16 units: "12345\n" comes down to five and
        // passes, while three emoji make six units and exceed the limit of 5.
        const char* refusal;
    } cases[] = {
        {Add, false, "hi", ""},
        {Add, true, "xAbCx", "chat_bad_words"},
        {Add, true, "hi", ChapterEditor::TooManyMessages},
        {Insert, true, "", "chat_empty_replica"},
        {Insert, true, "hi", ChapterEditor::TooManyMessages},
        {Insert, false, "abc", ""},
        {Append, false, "abc and more", "chat_bad_words"},
        {Append, false, "123456", "chat_excess_of_limit"},
        {Append, true, "12345", ""},
        {Change, false, "abc and more", "chat_bad_words"},
        {Change, false, "", "chat_empty_replica"},
        {Change, false, " \n ", "chat_empty_replica"},
        {Append, false, "12345\n", ""},
        {Change, false, "😀😀😀", "chat_excess_of_limit"},
        {Change, true, "12345", ""},
    };
    for (const auto& [way, full, text, refusal] : cases) {
        SCOPED_TRACE(testing::Message() << way << ' ' << text);
        chapter = {};
        Write({"a", "b", "c"});
        if (full)
            Write({"d"});
        const QString before = Texts();
        const Status status = way == Add      ? editor.AddText(0, text)
                              : way == Insert ? editor.InsertText(1, 0, text)
                              : way == Append ? editor.AppendText(0, text)
                                              : editor.ChangeText(1, 0, text);
        EXPECT_EQ(Refusal(status), refusal);
        // A refused call must leave the chapter as it was, and an accepted one must alter it.
        EXPECT_EQ(Texts() != before, bool(status));
    }
}

TEST_F(ChapterEditing, AMessageKeepsItsLineBreaksButNotTheWhiteSpaceAroundIt) {
    Write({"hi\n"});
    ASSERT_TRUE(editor.AppendText(0, "a\nb\n\n"));
    ASSERT_TRUE(editor.InsertText(0, 0, "\tc "));
    // The first argument is a position, not an id: after the insertion in front, position 1 holds
    // message 0.
    ASSERT_TRUE(editor.ChangeText(1, 0, "  x\n"));
    EXPECT_EQ(Texts(), "2:c 0:x 1:a\nb");
}

TEST_F(ChapterEditing, NoIdOrPictureNameIsGivenTwiceAndOnlySavingCountsPictures) {
    Write({"a", "b"});
    // This picture takes id 2 and the name image_0. Removing it frees neither: "c" gets id 3, and
    // the next picture gets id 5 and image_1.
    editor.InsertImage(2, 0);
    editor.Remove(2);
    ASSERT_TRUE(editor.InsertText(0, 0, "c"));
    Write({"d"});
    EXPECT_TRUE(editor.CheckSize());
    // Four messages are just within the limit. The picture makes five and goes in all the same;
    // CheckSize is what refuses the chapter.
    editor.InsertImage(1, 0);
    EXPECT_EQ(Texts(), "3:c 5:image_1 0:a 1:b 4:d");
    EXPECT_EQ(Refusal(editor.CheckSize()), ChapterEditor::TooManyMessages);
}

TEST_F(ChapterEditing, TheChangeListGoesById) {
    Write({"a", "b", "c"});
    const StoryModel::ChapterData stored = chapter;
    editor.Remove(1);
    ASSERT_TRUE(editor.ChangeText(0, 0, "A"));
    // "gone" was never in the stored state, so it leaves no entry once removed, while the
    // untouched "c" is still listed as "changes".
    Write({"gone", "new"});
    editor.Remove(2);
    std::vector<QString> entries;
    for (const auto& change : ChapterEditor::ChangeList(stored, chapter))
        entries.push_back(change.action + u' ' + change.replica.text);
    EXPECT_THAT(entries, ElementsAre("changes A", "delete b", "changes c", "new new"));
}

// A change list names no places: its receiver changes and deletes messages where they stand and puts new
// ones after them, in the list's order. Whatever was written must come out in the order written.
TEST_F(ChapterEditing, APublishedChapterComesBackFromItsChangeListInTheOrderWritten) {
    const auto receive = [](StoryModel::ChapterData chapter,
                            const std::vector<StoryModel::Changes>& changes) {
        // "delete" and "changes" must name an id that the chapter holds. The chapter is a copy, so
        // the caller's stored state stays intact.
        for (const auto& [action, replica] : changes) {
            const auto stored = std::ranges::find(chapter.replicas, replica.id, &ChapterEditor::Replica::id);
            if (action == "delete")
                chapter.replicas.erase(stored);
            else if (action == "changes")
                *stored = replica;
            else
                chapter.replicas.push_back(replica);
        }
        return chapter;
    };
    const struct {
        const char* edit;
        std::function<void(ChapterEditor&)> apply;
        const char* written;
    } cases[] = {
        {"nothing", [](ChapterEditor&) {}, "a b c"},
        {"added at the end", [](ChapterEditor& e) { ASSERT_TRUE(e.AddText(0, "d")); }, "a b c d"},
        {"inserted first", [](ChapterEditor& e) { ASSERT_TRUE(e.InsertText(0, 0, "d")); }, "d a b c"},
        {"one removed and two inserted in the middle",
         [](ChapterEditor& e) {
             e.Remove(2);
             ASSERT_TRUE(e.InsertText(1, 0, "d"));
             ASSERT_TRUE(e.InsertText(1, 0, "e"));
         },
         "a e d b"},
        {"picture between",
         [](ChapterEditor& e) {
             e.Remove(0);
             e.InsertImage(1, 0);
         },
         "b image_0 c"},
        {"changed and inserted",
         [](ChapterEditor& e) {
             ASSERT_TRUE(e.ChangeText(2, 0, "C"));
             ASSERT_TRUE(e.InsertText(2, 0, "d"));
         },
         "a b d C"},
    };
    for (const auto& [edit, apply, written] : cases) {
        SCOPED_TRACE(edit);
        chapter = {};
        Write({"a", "b", "c"});
        const StoryModel::ChapterData stored = chapter;
        apply(editor);
        // This has to run before ChangeList, and it alters the chapter itself. With "d" inserted
        // first, the ids run 3 0 1 2, and a list made from them would change a, b and c where they
        // stand and append d: "a b c d" instead of "d a b c".
        ChapterEditor::KeepPlacesInChangeList(stored, chapter);
        const auto received = receive(stored, ChapterEditor::ChangeList(stored, chapter));
        QStringList texts;
        for (const auto& replica : received.replicas)
            texts << replica.text + replica.imageName;
        EXPECT_EQ(texts.join(u' '), written);
        EXPECT_EQ(received.replicas, chapter.replicas);
        // Saved again, it stays as it is.
        const StoryModel::ChapterData again = chapter;
        ChapterEditor::KeepPlacesInChangeList(received, chapter);
        EXPECT_EQ(chapter.replicas, again.replicas);
    }
}

TEST_F(ChapterEditing, ACharacterNeedsACleanNameAndThenAPicture) {
    // The name is judged before the picture: "abcdef" has six characters, above the limit of 5,
    // and "ABC" matches "abc" whatever its case, though both also lack a picture.
    const struct {
        const char* name;
        bool picture;
        const char* refusal;
    } cases[] = {{"", false, "chat_select_name"},
                 {"abcdef", false, "chat_select_name"},
                 {"ABC", false, "chat_bad_words_in_name"},
                 {"Robin", false, "chat_select_image"},
                 {"Robin", true, ""}};
    for (const auto& [name, picture, refusal] : cases)
        EXPECT_EQ(Refusal(editor.CheckHero(name, picture)), refusal) << name;
}

TEST_F(ChapterEditing, CharactersGoByIdWhateverTheirOrderInTheStory) {
    EXPECT_EQ(editor.CreateHero(false, "First").id, 2);
    // The next id is one above the highest, 8, not one above the last in the list, which would be
    // 4.
    story.heroes = {{7, "Seven", "hero_7"}, {3, "Three", "hero_3"}};
    EXPECT_EQ(editor.CreateHero(false, "Eight").imageName, "hero_8");
    EXPECT_EQ(editor.CreateHero(true, "Lead").imageName, "hero_1");
    // A second lead adds no character: id 1 stands once in the chapter's list below.
    editor.CreateHero(true, "Again");
    editor.EnsureNarrator();
    EXPECT_EQ(story.heroes[1].name, "Three");
    EXPECT_THAT(chapter.heroesIds, ElementsAre(2, 8, 1, 0));

    Write({"a"}, 8);
    Write({"b"}, 1);
    Write({"c"}, 8);
    EXPECT_THAT(editor.DeleteHero(8), ElementsAre(0, 2));
    EXPECT_EQ(Texts(), "1:b");
    EXPECT_THAT(chapter.heroesIds, ElementsAre(2, 1, 0));
    // Deleting takes the character and its messages out of the chapter only; the story keeps 7, 3,
    // 8, 1 and 0.
    EXPECT_EQ(story.heroes.size(), 5u);
}

} // namespace
} // namespace fablewick::chat
