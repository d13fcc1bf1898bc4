/*
 * Carries out what authors of chat stories ask, from becoming an author to releasing a chapter.
 * The records say who owns a story, while its texts and pictures lie in files whose paths come
 * from the story's id and the chapter's number. Handlers for an existing story first go through
 * OwnStory, directly or by way of OwnChapterStatus, and what they do next depends on the state
 * found: drafts are edited in place, and changes to a released chapter are kept apart. Words and
 * picture sizes are tested before anything is stored. Pictures are written last, in a callback,
 * because they decode away from the loop.
 */
#include "localserver/chat/WritingRequests.h"

#include "chatstories/reading/protocol/ContentPaths.h"
#include "platform/base/Format.h"

namespace fablewick::server {
namespace {

using namespace StoryModel;
namespace Paths = chat::ContentPaths;
namespace State = StoryModel::Status;

using Replica = ChapterData::Replica;

// Both limits count UTF-16 units, as QString::left does, and longer input is cut, not refused.
constexpr int LongestName = 100;
constexpr int LongestText = 2000;

// The values index the two texts of each language in MessageFor, so the order here and there must
// agree.
enum class Objection { Empty, BadWords };

/// The application shows the message as it comes.
QString MessageFor(Objection objection, const QString& language) {
    static const QHash<QString, std::array<const char*, 2>> messages = {
        {"English",
         {"Write at least one message first.", "The chapter contains words that are not allowed."}},
        {"Russian", {"Сначала напишите хотя бы одно сообщение.", "В главе есть недопустимые слова."}},
        {"German", {"Schreib zuerst mindestens eine Nachricht.", "Das Kapitel enthält unzulässige Wörter."}},
        {"French", {"Écrivez d’abord au moins un message.", "Le chapitre contient des mots interdits."}},
        {"Spanish", {"Escribe primero al menos un mensaje.", "El capítulo contiene palabras no permitidas."}},
    };
    // A language that the table lacks gets the English text. The English entry has to stay:
    // without it this lookup would give null pointers.
    return messages.value(language, messages["English"])[int(objection)];
}

/// The number in a picture's name such as "hero_3". No other name ever reaches a path.
std::optional<int> NumberIn(const QString& name, const QString& prefix) {
    // Turning the number back into text is the real test. "hero_03" gives 3, but "hero_3" is
    // another name; "hero_x" gives 0, and "hero_0" is another name too. Only the sign needs its
    // own test, as "hero_-1" would survive the round trip.
    const int number = name.mid(prefix.size()).toInt();
    return number >= 0 && name == prefix + QString::number(number) ? std::optional(number) : std::nullopt;
}

/// The list says nothing of where a new message stands, so it goes to the end. Whoever speaks is listed.
void Apply(const Changes& change, ChapterData& chapter) {
    const auto stored = std::ranges::find(chapter.replicas, change.replica.id, &Replica::id);
    const bool known = stored != chapter.replicas.end();
    // Deleting a message leaves its speaker in heroesIds and both counters where they are.
    if (change.action == "delete" && known) {
        chapter.replicas.erase(stored);
        return;
    }
    if (change.action == "changes" && known) {
        *stored = change.replica;
    } else if (change.action == "new" && !known) {
        // This needs an id that is not yet stored, so a "new" that comes twice adds one message,
        // not two.
        chapter.replicas.push_back(change.replica);
        // Gives the number after this one without overflow: 7 gives 8, and INT_MAX stays INT_MAX.
        const auto after = [](int number) { return std::min(number, INT_MAX - 1) + 1; };
        // The counter moves past the id that the sender chose and never back: with a counter of 5,
        // id 9 makes it 10 and id 2 leaves it at 5.
        chapter.nextReplicaId = std::max(chapter.nextReplicaId, after(change.replica.id));
        if (const auto picture = NumberIn(change.replica.imageName, "image_"))
            chapter.nextImagesNumber = std::max(chapter.nextImagesNumber, after(*picture));
    } else {
        // A change of an unknown message, a new one with a known id, a deletion of nothing and an
        // unknown action all end here and leave the chapter as it was.
        return;
    }
    if (std::ranges::count(chapter.heroesIds, change.replica.author) == 0)
        chapter.heroesIds.push_back(change.replica.author);
}

} // namespace

// A social network's id is only the application's word, so it never leads to an existing author.
void WritingRequests::BecomeAuthor(const ChatRequest& request) {
    const Json::Value& profile = Json::Member(request.data, "socialData");
    // The space between the names is there even when one of them is empty, hence the trimming
    // before the cut.
    const QString name = Json::TextOf(Json::Member(profile, "firstName")) + u' ' +
                         Json::TextOf(Json::Member(profile, "lastName"));
    const auto id = accounts_.MakeAuthor(request.account);
    // An author who asks again gets the new name on the same row, and the same reply.
    if (id &&
        records_.Run(
            "INSERT INTO authors(id, name) VALUES (?, ?) ON CONFLICT DO UPDATE SET name = excluded.name",
            {*id, name.trimmed().left(LongestName)})) {
        request.Note(Format("is author {0}", *id));
        request.Reply("become_author_soccess", "id", *id);
    }
}

void WritingRequests::UpdateDescription(const ChatRequest& request) {
    if (!store_.Allowed({request.Text("description")}))
        return request.Refuse(chat::Refusal::Words, "The author's description: " + NotAllowed);
    // RETURNING gives a row only if an author was updated, so a sender who is no author leaves no
    // note.
    if (records_.Row("UPDATE authors SET description = ?, link = ? WHERE id = ? RETURNING 1",
                     {request.Text("description").left(LongestText),
                      request.Text("socialRef").left(LongestText), request.User()}))
        request.Note("changed the author's description");
}

void WritingRequests::MyStories(const ChatRequest& request) {
    request.Reply("receive_my_stories", "stories",
                  records_.Ids("SELECT id FROM stories WHERE author = ?", {request.User()}));
}

std::optional<StoryModel::Data> WritingRequests::OwnStory(const ChatRequest& request) const {
    // A story that does not exist and one by somebody else fail the same query and get the same
    // refusal. If the story is the sender's but its main file cannot be read, the result is
    // nullopt too, without a refusal, so callers simply stop.
    if (!records_.Row("SELECT 1 FROM stories WHERE id = ? AND author = ?",
                      {request.StoryId(), request.User()})) {
        request.Refuse(chat::Refusal::Other, Format("story {0} is not theirs", request.StoryId()));
        return std::nullopt;
    }
    return store_.files.Read<StoryModel::Data>(Paths::FullData(request.StoryId()));
}

QString WritingRequests::OwnChapterStatus(const ChatRequest& request) const {
    // Number 0 stands for the story itself, whose state CreateStory sets under it, so it must not
    // pass for a chapter. Numbers below 1 give an empty state without a refusal; for another
    // author's story OwnStory has already sent one.
    return request.ChapterNumber() > 0 && OwnStory(request)
               ? store_.StatusOf(request.StoryId(), request.ChapterNumber())
               : QString();
}

// Does not ask whose chapter it is: call it only after OwnChapterStatus has given a state.
std::optional<ChapterData> WritingRequests::Chapter(const ChatRequest& request) const {
    return store_.files.Read<ChapterData>(Paths::ChapterData(request.StoryId(), request.ChapterNumber()));
}

void WritingRequests::CreateStory(const ChatRequest& request) {
    const auto author = records_.Row("SELECT name FROM authors WHERE id = ?", {request.User()});
    if (!author)
        return;
    // The author's id and name come from the account and the records, not from what the request
    // says of them.
    StoryModel::Data story{.name = request.Text("name").left(LongestName),
                           .description = request.Text("description").left(LongestText),
                           .authorId = request.User(),
                           .authorName = author->front().Text(),
                           .genreId = request.Int("genreId"),
                           .status = State::Writing,
                           .writingDate = clock_.UtcNow().ToString("yyyy-MM-dd"),
                           .language = request.Text("language").left(LongestName),
                           .heroes = {{NarratorId, "", "hero_0"}, {MainHeroId, "", ""}}};
    const QString poster = request.Text("poster");
    if (!store_.Allowed(ChatStore::TextsOf(story)))
        return request.Refuse(chat::Refusal::Words, "The story: " + NotAllowed);
    // The story has no id yet, so 0 stands in the path, which Check uses only to name the picture
    // in its message. A poster is required here: empty bytes are no picture and are refused.
    if (!Checked(request, {StoryFiles::Poster(0, poster)}))
        return;
    const bool created = records_.Together([&] {
        const auto id = records_.Ids("INSERT INTO stories(author) VALUES (?) RETURNING id", {request.User()});
        story.id = id.empty() ? 0 : id.front();
        // The chain stops at the first step that fails, and an id of 0 means that the insert gave
        // no row. The id has to be set before SaveStory, and the first chapter is made along with
        // the story.
        return story.id != 0 && store_.SaveStory(story) && store_.SetStatus(story.id, 0, State::Writing) &&
               AddChapter(story.id, 1);
    });
    // A story is made whole or not at all, and its poster's body is known to be a picture only once it
    // has been decoded.
    if (created)
        Upload(request, {StoryFiles::Poster(story.id, poster)},
               [this, id = story.id, who = request.account.Name()](SocketIoServer::Peer& peer, bool written) {
                   if (written) {
                       peer.Note(Format("{0}: created story {1}", who, id));
                       return peer.Emit("create_story_soccess", Json::Object{{"storyId", id}});
                   }
                   // The story was recorded before its poster was decoded, so a poster that fails
                   // takes the row and the folder away again. Upload has already told the sender.
                   records_.Run("DELETE FROM stories WHERE id = ?", {id});
                   store_.files.RemoveFolder(Paths::StoryFolder(id));
               });
}

bool WritingRequests::Checked(const ChatRequest& request, const std::vector<StoryFiles::Upload>& pictures) {
    // Written in full because StoryModel, opened above, has a Status namespace of its own. An
    // empty list passes, as its sum is 0 pixels.
    const fablewick::Status checked = StoryFiles::Check(pictures);
    if (!checked)
        request.Refuse(chat::Refusal::Picture, "Pictures: " + checked.Message());
    return bool(checked);
}

void WritingRequests::Upload(const ChatRequest& request, std::vector<StoryFiles::Upload> pictures,
                             Callback<SocketIoServer::Peer&, bool> then) {
    // With no pictures `then` is not called either, so a caller that relies on it must pass at
    // least one.
    if (pictures.empty())
        return;
    // The callback runs after the handler has returned, so it takes copies of what it needs and
    // not the request. The hold lives as long as the callback, which is what keeps the sender's
    // later requests waiting until the pictures are written.
    store_.files.Write(std::move(pictures), [peer = request.peer, hold = request.peer.Hold(), then,
                                             event = request.event,
                                             who = request.account.Name()](bool written) mutable {
        if (!written)
            Refuse(peer, event, who, chat::Refusal::Other, "Pictures: they could not be kept");
        Run(then, peer, written);
    });
}

// A published story keeps its card, but its characters may change: the change list of a chapter has none.
void WritingRequests::SendStory(const ChatRequest& request) {
    auto story = OwnStory(request);
    const auto sent = request.Field<StoryModel::Data>("mainData");
    if (!story || !sent)
        return;
    // All the texts sent are tested, even for a published story, which takes only the characters
    // from them.
    if (!store_.Allowed(ChatStore::TextsOf(*sent)))
        return request.Refuse(chat::Refusal::Words, "The story: " + NotAllowed);
    // Stands before the test for a draft because the characters are taken in either state.
    story->heroes = sent->heroes;
    if (State::IsDraft(story->status)) {
        story->name = sent->name.left(LongestName);
        story->description = sent->description.left(LongestText);
        story->language = sent->language.left(LongestName);
        story->genreId = sent->genreId;
        // Without a poster the story keeps the one that it has.
        std::vector<StoryFiles::Upload> poster;
        if (const QString sentPoster = request.Text("poster"); !sentPoster.isEmpty())
            poster.push_back(StoryFiles::Poster(story->id, sentPoster));
        // Comes before SaveStory, so a refused poster leaves the stored story as it was,
        // characters included.
        if (!Checked(request, poster))
            return;
        Upload(request, poster);
    }
    if (store_.SaveStory(*story))
        request.Note(Format("sent story {0}", story->id));
}

void WritingRequests::DeleteStory(const ChatRequest& request) {
    // The row goes first: if the query fails, the files are still there for the story that
    // remains.
    if (!OwnStory(request) || !records_.Run("DELETE FROM stories WHERE id = ?", {request.StoryId()}))
        return;
    store_.files.RemoveFolder(Paths::StoryFolder(request.StoryId()));
    request.Note(Format("deleted story {0}", request.StoryId()));
    request.Reply("on_story_deleted");
}

bool WritingRequests::AddChapter(int storyId, int number) {
    const ChapterData empty{.writingDate = clock_.UtcNow().UnixSeconds(),
                            .heroesIds = {NarratorId, MainHeroId}};
    // The file is written before the state, so a chapter whose file could not be written gets no
    // state, and CreateChapter can try the same number again.
    return store_.files.Write(Paths::ChapterData(storyId, number), empty) &&
           store_.SetStatus(storyId, number, State::Writing);
}

void WritingRequests::CreateChapter(const ChatRequest& request) {
    if (!OwnStory(request))
        return;
    // A gap that a deleted chapter left is filled first, or the chapters after it could never be sent.
    int number = 1;
    // An empty state marks a free number: with chapters 1, 2 and 4 the new one is 3.
    while (!store_.StatusOf(request.StoryId(), number).isEmpty())
        ++number;
    if (AddChapter(request.StoryId(), number)) {
        request.Note(Format("created story {0} chapter {1}", request.StoryId(), number));
        request.Reply("create_chapter_soccess", "number", number);
    }
}

// Pictures that the upload leaves out stay as they are, and so do those that readers are shown.
bool WritingRequests::SaveChapter(const ChatRequest& request, ChapterData chapter,
                                  const std::optional<QStringList>& released) {
    const int story = request.StoryId();
    std::vector<StoryFiles::Upload> pictures;
    // A missing or unreadable list counts as empty, so the chapter's text is still saved.
    for (const Base64Image& picture : request.Field<std::vector<Base64Image>>("heroImages").ValueOr({})) {
        if (const auto hero = NumberIn(picture.name, "hero_"); hero && hero != NarratorId && picture.base64)
            pictures.push_back(
                StoryFiles::Picture(Paths::HeroImage(story, picture.name, *hero), *picture.base64));
    }
    for (const Base64Image& picture : request.Field<std::vector<Base64Image>>("chapterImages").ValueOr({})) {
        // The test is whether there is a number, not its value, so "image_0" passes. A picture
        // named in `released` is passed over without a refusal, and the rest of the upload goes
        // on.
        if (NumberIn(picture.name, "image_") && picture.base64 &&
            !(released && released->contains(picture.name)))
            pictures.push_back(StoryFiles::Picture(
                Paths::ChapterImage(story, request.ChapterNumber(), picture.name), *picture.base64));
    }
    // Has to come before the chapter is stored, so that an upload over the budget changes neither
    // text nor pictures.
    if (!Checked(request, pictures))
        return false;
    // The server's clock replaces whatever date the sender gave.
    chapter.writingDate = clock_.UtcNow().UnixSeconds();
    // Whether `released` has a value decides where the text goes, even if its list is empty: a
    // change kept for the moderator, or the chapter's own file.
    const bool kept = released
                          ? store_.KeepChange(story, request.ChapterNumber(), chapter)
                          : store_.files.Write(Paths::ChapterData(story, request.ChapterNumber()), chapter);
    if (!kept)
        return false;
    // True tells that the text is kept, not the pictures: those are still to be decoded, and
    // Upload itself tells the sender if they fail.
    Upload(request, std::move(pictures));
    return true;
}

void WritingRequests::SendChapter(const ChatRequest& request) {
    auto story = OwnStory(request);
    const auto sent = request.Field<StoryModel::Data>("mainData");
    const auto chapter = request.Field<ChapterData>("chapterData");
    // OwnStory has dealt with this case, so no second refusal is sent.
    if (!story)
        return;
    if (!sent || !chapter || !State::IsDraft(OwnChapterStatus(request)))
        return request.Refuse(chat::Refusal::Other,
                              Format("story {0} chapter {1} is no draft, or the chapter is unreadable",
                                     request.StoryId(), request.ChapterNumber()));
    // The characters are the story's, which its readers may have already.
    story->heroes = sent->heroes;
    // Covers the story with its new characters. The messages are not tested here, so a draft may
    // hold words that CheckChapter and ReleaseChapter will object to.
    if (!store_.Allowed(ChatStore::TextsOf(*story)))
        return request.Refuse(chat::Refusal::Words, "The story: " + NotAllowed);
    if (store_.SaveStory(*story) && SaveChapter(request, *chapter))
        request.Note(Format("sent story {0} chapter {1}, of {2} {2:message|messages}", request.StoryId(),
                            request.ChapterNumber(), chapter->replicas.size()));
}

// Readers keep the released chapter until the moderator lets the change through; pictures that it already
// shows are kept with it, and new ones are shown with the messages that bring them.
void WritingRequests::SaveChanges(const ChatRequest& request) {
    const auto changes = request.Field<std::vector<Changes>>("changes");
    const QString status = OwnChapterStatus(request);
    const auto released = status == State::Released ? Chapter(request) : std::nullopt;
    // Tested before the refusal below, which is meant for the sender's own chapters: an empty
    // state means there is none to speak of.
    if (status.isEmpty())
        return;
    if (!changes || !released)
        return request.Refuse(chat::Refusal::Other,
                              Format("story {0} chapter {1} is not released, or the changes are unreadable",
                                     request.StoryId(), request.ChapterNumber()));
    // Changes add up: a second upload before the moderator has decided builds on the first one,
    // not on the released text.
    auto chapter = store_.WaitingChange(request.StoryId(), request.ChapterNumber()).value_or(*released);
    for (const Changes& change : *changes)
        Apply(change, chapter);
    // Tests the whole chapter as it would become, not just the messages that changed.
    if (!store_.Allowed(ChatStore::TextsOf(chapter)))
        return request.Refuse(chat::Refusal::Words, MessageFor(Objection::BadWords, "English"));
    // Taken from the released chapter and not from the changed one, so a picture that only a
    // waiting change names can still be sent again.
    QStringList shown;
    for (const Replica& message : released->replicas)
        shown += message.imageName;
    if (SaveChapter(request, chapter, shown))
        request.Note(Format("changed released story {0} chapter {1}, in {2} {2:change|changes}; it waits for "
                            "the moderator",
                            request.StoryId(), request.ChapterNumber(), changes->size()));
}

void WritingRequests::DeleteChapter(const ChatRequest& request) {
    // In any other state the request does nothing. The number becomes free, and CreateChapter will
    // give it out again.
    if (State::IsDraft(OwnChapterStatus(request)) &&
        records_.Run("DELETE FROM chapters WHERE story = ? AND number = ?",
                     {request.StoryId(), request.ChapterNumber()})) {
        store_.files.RemoveFolder(Paths::ChapterFolder(request.StoryId(), request.ChapterNumber()));
        request.Note(Format("deleted story {0} chapter {1}", request.StoryId(), request.ChapterNumber()));
    }
}

void WritingRequests::CheckChapter(const ChatRequest& request) {
    // Looks at the saved chapter, not at one in the request, and in whatever state it is. Nothing
    // is changed, so it can be asked again and again.
    const auto chapter = OwnChapterStatus(request).isEmpty() ? std::nullopt : Chapter(request);
    if (!chapter)
        return;
    std::optional<Objection> objection;
    if (chapter->replicas.empty())
        objection = Objection::Empty;
    else if (!store_.Allowed(ChatStore::TextsOf(*chapter)))
        objection = Objection::BadWords;
    request.Reply(
        "check_story_result",
        {{"success", !objection},
         {"message", Json::FromText(objection ? MessageFor(*objection, request.Text("language")) : "")},
         {"storyId", request.StoryId()},
         {"chapterNumber", request.ChapterNumber()}});
}

void WritingRequests::ReleaseChapter(const ChatRequest& request) {
    const QString status = OwnChapterStatus(request);
    if (!State::IsDraft(status)) {
        // An empty state was dealt with in OwnChapterStatus; only a chapter that exists in another
        // state is refused here.
        if (!status.isEmpty())
            request.Refuse(chat::Refusal::Other, Format("story {0} chapter {1} is {2}, no draft",
                                                        request.StoryId(), request.ChapterNumber(), status));
        return;
    }
    const auto chapter = Chapter(request);
    if (!chapter)
        return;
    // Repeats the test of CheckChapter, since nothing obliges the application to ask for that
    // first.
    if (!store_.Allowed(ChatStore::TextsOf(*chapter)))
        return request.Refuse(chat::Refusal::Words,
                              MessageFor(Objection::BadWords, request.Text("language")));
    MoveChapter(request, State::InModeration, "release_chapter_soccess");
}

void WritingRequests::PushBackChapter(const ChatRequest& request) {
    const QString status = OwnChapterStatus(request);
    // Only a chapter still in moderation goes back to being a draft, where SendChapter and
    // DeleteChapter take it again.
    if (status == State::InModeration)
        MoveChapter(request, State::Writing, "push_back_chapter_soccess");
    else if (!status.isEmpty())
        request.Refuse(chat::Refusal::Other,
                       Format("story {0} chapter {1} is {2}, not waiting for moderation", request.StoryId(),
                              request.ChapterNumber(), status));
}

void WritingRequests::MoveChapter(const ChatRequest& request, const char* status, const char* replyEvent) {
    // The new state must be stored before the sender hears of it; if that fails, neither note nor
    // reply goes out.
    if (!store_.SetStatus(request.StoryId(), request.ChapterNumber(), status))
        return;
    request.Note(
        Format("moved story {0} chapter {1} to {2}", request.StoryId(), request.ChapterNumber(), status));
    request.Reply(replyEvent, {{"storyId", request.StoryId()}, {"chapterNumber", request.ChapterNumber()}});
}

} // namespace fablewick::server
