#include "localserver/chat/Moderation.h"

#include "chatstories/reading/protocol/ContentPaths.h"
#include "platform/base/Format.h"
#include "platform/base/UserText.h"

namespace fablewick::server {
namespace {

using namespace StoryModel;
namespace Paths = chat::ContentPaths;
namespace State = StoryModel::Status;

/// What authors wrote must not steer the moderator's terminal, and what is hidden in it shows.
QString Printable(const QString& text) {
    return UserText::Visible(text);
}

QString ListWaiting(ChatStore& store) {
    QString list;
    for (const SqlRow& row : store.records.Rows("SELECT story, number, name FROM chapters JOIN stories ON id "
                                                "= story WHERE status = ? ORDER BY story, number",
                                                {State::InModeration})) {
        const int story = int(row[0].Integer());
        const int number = int(row[1].Integer());
        list += Format("story {0} chapter {1}: {2}\n", story, number, Printable(row[2].Text()));
        const auto chapter =
            store.files.Read<ChapterData>(Paths::ChapterData(story, number)).value_or(ChapterData{});
        for (const ChapterData::Replica& message : chapter.replicas)
            list += Format("  {0}: {1}\n", message.id,
                           Printable(message.IsImage() ? u'[' + message.imageName + u']' : message.text));
    }
    return list.isEmpty() ? "No chapter is waiting.\n" : list;
}

/// A story is published with its first released chapter.
Result<QString> Release(ChatStore& store, int storyId, int number) {
    auto story = store.files.Read<StoryModel::Data>(Paths::FullData(storyId));
    if (story)
        story->status = State::Released;
    if (!story || !store.records.Together([&] {
            return store.SetStatus(storyId, number, State::Released) &&
                   store.SetStatus(storyId, 0, State::Released) && store.SaveStory(*story);
        }))
        return Error{"the chapter could not be released"};
    return Format("Released story {0} chapter {1}.\n", storyId, number);
}

Result<QString> Return(ChatStore& store, int storyId, int number, const QStringList& remarks) {
    ModerationFeedback feedback;
    for (const QString& remark : remarks) {
        bool numbered = false;
        feedback.comments.push_back(
            {remark.section(u':', 0, 0).toInt(&numbered), remark.section(u':', 1).trimmed()});
        if (!numbered || feedback.comments.back().comment.isEmpty())
            return Error{Format("\"{0}\" is not of the form MESSAGE:REMARK", remark)};
    }
    if (!store.files.Write(Paths::ModerationFeedbackData(storyId, number), feedback) ||
        !store.SetStatus(storyId, number, State::Rework))
        return Error{"the chapter could not be returned"};
    return Format("Returned story {0} chapter {1}.\n", storyId, number);
}

} // namespace

Result<QString> Moderate(ChatStore& store, const QStringList& arguments) {
    if (arguments.isEmpty())
        return ListWaiting(store);
    const bool releasing = arguments[0] == "release" && arguments.size() == 3;
    if (!releasing && (arguments[0] != "return" || arguments.size() < 4))
        return Error{QString("usage: ") + QString(ModerationUsage).replace(u'\n', " | ")};

    const int story = arguments[1].toInt();
    const int number = arguments[2].toInt();
    if (store.StatusOf(story, number) != State::InModeration)
        return Error{
            Format("story {0} chapter {1} is not waiting for moderation", arguments[1], arguments[2])};
    return releasing ? Release(store, story, number) : Return(store, story, number, arguments.sliced(3));
}

} // namespace fablewick::server
