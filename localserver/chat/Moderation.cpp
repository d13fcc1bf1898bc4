/*
 * Carries out one moderator's command on the chat store and gives back the text to print, or an
 * Error that says why not. Moderate checks the words and their count, turns ids into numbers, and
 * hands over to a Moderation made for that one call. Chapters wait in two ways: a new one by its
 * status, a changed one that is already released as a row in changes. Release and Return look for
 * a waiting change first, since it decides which of the two they settle. Text that players wrote
 * passes through Printable before it is shown.
 */
#include "localserver/chat/Moderation.h"

#include "chatstories/reading/protocol/ContentPaths.h"
#include "platform/base/Format.h"
#include "platform/base/UserText.h"
#include "platform/media/Pictures.h"
#include "platform/storage/Files.h"

#include <QFileInfo>

namespace fablewick::server {
namespace {

using namespace StoryModel;
namespace Paths = chat::ContentPaths;
namespace State = StoryModel::Status;

/// What authors wrote must not steer the moderator's terminal, and what is hidden in it shows.
QString Printable(const QString& text) {
    return UserText::Visible(text);
}

// Lives for one command. The listings give plain text even when there is nothing to show; what
// changes the store or writes a file gives a Result, so that a refusal reaches the caller as an
// Error.
struct Moderation {
    ChatStore& store;
    QString folder;

    /// A player by id, with the name that they have as an author.
    QString Who(int user) const {
        // A user without a row in authors is still shown by id: "Ann (user 7)" with a row, "user
        // 7" without.
        const auto author = store.records.Row("SELECT name FROM authors WHERE id = ?", {user});
        return author ? Format("{0} (user {1})", Printable(author->front().Text()), user)
                      : Format("user {0}", user);
    }

    QString ListWaiting() const;
    // With a change given, its text is shown in place of the chapter's stored file.
    QString Chapter(int storyId, int number, const std::optional<ChapterData>& change = {}) const;
    Result<QString> Release(int storyId, int number);
    Result<QString> Return(int storyId, int number, const QStringList& remarks);

    QString ListReports() const;
    Result<QString> Close(int report);
    Result<QString> SaveScreenshot(int report, const QString& file) const;
};

/// A character by the name that the story gives it.
QString Speaker(const StoryModel::Data& story, int id) {
    // A hero whose name is blank is treated like one that is not found, so that a message never
    // stands without a speaker.
    const auto hero = std::ranges::find(story.heroes, id, &StoryModel::Data::Hero::id);
    if (hero != story.heroes.end() && !hero->name.trimmed().isEmpty())
        return Printable(hero->name);
    return id == NarratorId ? QString("narrator") : Format("character {0}", id);
}

QString Moderation::ListWaiting() const {
    QString list;
    for (const SqlRow& row :
         store.records.Rows("SELECT story, number FROM chapters JOIN stories ON id = story "
                            "WHERE status = ? ORDER BY story, number",
                            {State::InModeration}))
        list += Chapter(int(row[0].Integer()), int(row[1].Integer()));
    // A released chapter keeps its status while a change to it waits, so the query above does not
    // find it; it is listed from its own table, with the text of the change.
    for (const SqlRow& row : store.records.Rows("SELECT story, number FROM changes ORDER BY story, number")) {
        const int story = int(row[0].Integer());
        const int number = int(row[1].Integer());
        list += Chapter(story, number, store.WaitingChange(story, number));
    }
    return list.isEmpty() ? Format("No chapter is waiting in {0}.\n", folder)
                          : Format("Chapters waiting in {0}:\n", folder) + list;
}

// A row or file that cannot be read leaves blanks instead of ending the listing: the name is
// empty, the author is "user 0" and the speakers are "none". The other waiting chapters are still
// listed.
QString Moderation::Chapter(int storyId, int number, const std::optional<ChapterData>& change) const {
    const auto row = store.records.Row("SELECT name, author FROM stories WHERE id = ?", {storyId});
    const auto story =
        store.files.Read<StoryModel::Data>(Paths::FullData(storyId)).value_or(StoryModel::Data{});
    const auto chapter =
        change ? *change
               : store.files.Read<ChapterData>(Paths::ChapterData(storyId, number)).value_or(ChapterData{});
    QStringList speakers;
    QString messages;
    // Speakers are gathered by the name shown, in the order in which they first speak. Messages
    // from Ann, Bo and Ann give "Ann, Bo", and two characters with the same name appear once.
    for (const ChapterData::Replica& message : chapter.replicas) {
        const QString speaker = Speaker(story, message.author);
        if (!speakers.contains(speaker))
            speakers += speaker;
        // A picture cannot be shown in a terminal, so its path below the folder stands in for it.
        // The path goes through Printable too, as it holds a name from the chapter's data.
        const QString shown = message.IsImage()
                                  ? Format("[picture {0}/chat/{1}]", folder,
                                           Paths::ChapterImage(storyId, number, message.imageName))
                                  : message.text;
        messages += Format("  {0} {1}: {2}\n", message.id, speaker, Printable(shown));
    }
    // The places are numbered, so {5} takes the last argument although it is printed right after
    // the chapter: "story 4 chapter 2, changed after its release: ...".
    return Format("story {0} chapter {1}{5}: {2}, by {3}\n  speakers: {4}\n", storyId, number,
                  Printable(row ? (*row)[0].Text() : QString()), Who(row ? int((*row)[1].Integer()) : 0),
                  speakers.isEmpty() ? "none" : speakers.join(", "),
                  change ? ", changed after its release" : "") +
           messages;
}

/// A story is published with its first released chapter. A change to a released one takes its place.
Result<QString> Moderation::Release(int storyId, int number) {
    if (const auto change = store.WaitingChange(storyId, number)) {
        // The new text is written before the waiting change is dropped. Were it the other way
        // round, a failed write would come after the change was given up.
        if (!store.records.Together([&] {
                return store.files.Write(Paths::ChapterData(storyId, number), *change) &&
                       store.KeepChange(storyId, number, std::nullopt);
            }))
            return Error{"the change could not be released"};
        return Format("Released the change to story {0} chapter {1}.\n", storyId, number);
    }
    // The story's file has a status of its own beside the one that the store keeps for chapter 0.
    // It is read before anything is changed, so a story that cannot be read is refused with its
    // chapter still waiting.
    auto story = store.files.Read<StoryModel::Data>(Paths::FullData(storyId));
    if (story)
        story->status = State::Released;
    // The chapter, the story as chapter 0, and the story's file are brought to the same status in
    // one go. For a later chapter the story is already released, and the last two steps set the
    // same value again.
    if (!story || !store.records.Together([&] {
            return store.SetStatus(storyId, number, State::Released) &&
                   store.SetStatus(storyId, 0, State::Released) && store.SaveStory(*story);
        }))
        return Error{"the chapter could not be released"};
    return Format("Released story {0} chapter {1}.\n", storyId, number);
}

/// Each remark is about a message that the chapter has: the author is shown it beside that message.
/// A change to a released chapter is dropped instead, and the chapter stays as its readers have it.
Result<QString> Moderation::Return(int storyId, int number, const QStringList& remarks) {
    // The change comes first here as in the listing, so the remarks are checked against the
    // messages that the moderator was shown.
    const auto change = store.WaitingChange(storyId, number);
    const auto chapter = change ? change : store.files.Read<ChapterData>(Paths::ChapterData(storyId, number));
    if (!chapter)
        return Error{Format("story {0} chapter {1} cannot be read in {2}", storyId, number, folder)};
    // Kept as text because the refusal below joins them into a list for the moderator.
    QStringList ids;
    for (const ChapterData::Replica& message : chapter->replicas)
        ids += QString::number(message.id);
    ModerationFeedback feedback;
    // All remarks are checked before anything is written, so one bad remark leaves the chapter
    // waiting as it was.
    for (const QString& remark : remarks) {
        bool numbered = false;
        // Only the first colon divides: "12: too long: cut it" gives message 12 and "too long: cut
        // it". Without a colon the remark comes out empty and is refused below.
        feedback.comments.push_back(
            {remark.section(u':', 0, 0).trimmed().toInt(&numbered), remark.section(u':', 1).trimmed()});
        if (!numbered || feedback.comments.back().comment.isEmpty())
            return Error{Format("\"{0}\" is not of the form MESSAGE:REMARK", remark)};
        if (!ids.contains(QString::number(feedback.comments.back().id)))
            return Error{Format("\"{0}\": story {1} chapter {2} has no message {3}; its messages are {4}",
                                remark, storyId, number, feedback.comments.back().id,
                                ids.isEmpty() ? "none" : ids.join(", "))};
    }
    // The remarks are written first: if that fails, neither the change nor the status is touched
    // and the chapter still waits. A dropped change needs no new status, as the chapter beneath it
    // stays released.
    if (!store.files.Write(Paths::ModerationFeedbackData(storyId, number), feedback) ||
        !(change ? store.KeepChange(storyId, number, std::nullopt)
                 : store.SetStatus(storyId, number, State::Rework)))
        return Error{"the chapter could not be returned"};
    return Format("Returned story {0} chapter {1}.\n", storyId, number);
}

// Reports are closed, never deleted, so that each keeps its number.
QString Moderation::ListReports() const {
    // The LEFT JOIN keeps a report in the list even if its story has no row any more. The query
    // asks only whether there is a screenshot, since its Base64 text can run to megabytes.
    QString list;
    for (const SqlRow& row : store.records.Rows(
             "SELECT reports.rowid, story, stories.name, user, received, text, length(screen) > 0 FROM "
             "reports "
             "LEFT JOIN stories ON stories.id = story WHERE closed IS NULL ORDER BY reports.rowid")) {
        const int id = int(row[0].Integer());
        list += Format("report {0}, story {1} \"{2}\", from {3}, {4}:\n  {5}\n", id, row[1].Integer(),
                       Printable(row[2].Text()), Who(int(row[3].Integer())),
                       row[4].Text().isEmpty() ? "at an unknown time" : "at " + row[4].Text(),
                       row[5].Text().isEmpty() ? "(no text)" : Printable(row[5].Text()));
        if (row[6].Integer() != 0)
            list += Format("  with a screenshot: moderate screenshot {0} FILE.jpg\n", id);
    }
    return list.isEmpty() ? Format("No report is open in {0}.\n", folder)
                          : Format("Open reports in {0}:\n", folder) + list;
}

// RETURNING gives a row only if the update met an open report, so one statement both checks and
// closes. A number that never existed and a report closed before get the same refusal, and the
// first closing time, in UTC, stays.
Result<QString> Moderation::Close(int report) {
    if (!store.records.Row("UPDATE reports SET closed = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') WHERE rowid = "
                           "? AND closed IS NULL "
                           "RETURNING 1",
                           {report}))
        return Error{Format("there is no open report {0} in {1}", report, folder)};
    return Format("Closed report {0}.\n", report);
}

/// Written anew from its pixels, so that the file holds a picture and nothing else that the player sent.
Result<QString> Moderation::SaveScreenshot(int report, const QString& file) const {
    const auto row =
        store.records.Row("SELECT screen FROM reports WHERE rowid = ? AND closed IS NULL", {report});
    if (!row)
        return Error{Format("there is no open report {0} in {1}", report, folder)};
    // Screenshots are kept as Base64 text. One that does not decode ends here, before the file is
    // created or overwritten.
    const auto picture = DecodePicture(QByteArray::fromBase64(row->front().Text().toLatin1()));
    if (!picture)
        return Error{Format("report {0} has no readable screenshot", report)};
    // In the format that the file's name says; a name that says none gets a JPEG, and is told so.
    const QString suffix = QFileInfo(file).suffix().toLower();
    // The case of the suffix does not matter: "shot.PNG" gets a PNG. "shot.webp" gets a JPEG under
    // that name, and the answer then ends in "as a JPEG picture".
    const bool png = suffix == "png";
    // The type is written out in full because StoryModel, whose names are also in use here, has a
    // Status of its own.
    const fablewick::Status written = WriteFile(file, png ? EncodePng(*picture) : EncodeJpeg(*picture, 90));
    if (!written)
        return written.Failure();
    const bool named = png || suffix == "jpg" || suffix == "jpeg";
    return Format("Wrote the screenshot of report {0} to {1}{2}.\n", report, file,
                  named ? "" : " as a JPEG picture");
}

/// A number in the words given, or why it is none.
Result<int> Number(const QString& word, const char* what) {
    // The whole word must be a number, so "12a" is refused. Zero passes, since chapter 0 is the
    // story itself.
    bool ok = false;
    const int number = word.toInt(&ok);
    if (!ok || number < 0)
        return Error{Format("{0} takes a number, not \"{1}\"", what, word)};
    return number;
}

} // namespace

Result<QString> Moderate(ChatStore& store, const QString& dataFolder, const QStringList& arguments) {
    Moderation moderation{store, dataFolder};
    // Without arguments value(0) gives an empty string, where an index would be out of range.
    const QString command = arguments.value(0);
    const qsizetype count = arguments.size();
    if (count == 0)
        return moderation.ListWaiting();
    if (command == "reports" && count == 1)
        return moderation.ListReports();
    // The count is tested together with the command, so the arguments read below are there.
    if ((command == "close" && count == 2) || (command == "screenshot" && count == 3)) {
        const auto report = Number(arguments[1], "REPORT");
        if (!report)
            return report.Failure();
        return command == "close" ? moderation.Close(*report)
                                  : moderation.SaveScreenshot(*report, arguments[2]);
    }
    // A release takes exactly a story and a chapter; a return needs at least one remark besides,
    // hence four words.
    const bool releasing = command == "release" && count == 3;
    if (!releasing && (command != "return" || count < 4))
        return Error{QString("usage: ") + QString(ModerationUsage).replace(u'\n', " | ")};

    const auto story = Number(arguments[1], "STORY");
    const auto number = Number(arguments[2], "CHAPTER");
    // The first of the two that failed is reported: a bad STORY hides a bad CHAPTER.
    if (!story || !number)
        return (story ? number : story).Failure();
    // Only what waits can be settled, so a draft cannot be released by a mistyped number. A
    // chapter that does not exist has an empty status and is refused here as well.
    if (store.StatusOf(*story, *number) != State::InModeration && !store.WaitingChange(*story, *number))
        return Error{Format("story {0} chapter {1} is not waiting for moderation in {2}", *story, *number,
                            dataFolder)};
    return releasing ? moderation.Release(*story, *number)
                     : moderation.Return(*story, *number, arguments.sliced(3));
}

} // namespace fablewick::server
