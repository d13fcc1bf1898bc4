#include "chatstories/reading/comments/StoryFeedback.h"

#include "chatstories/authoring/ModuleC.h"

namespace fablewick::chat {

void StoryFeedback::Init(int chapterNumber) {
    module.StoryContainer.LoadChapter(
        chapterNumber, {this, [this, chapterNumber](const auto& chapter) { LoadRemarks(chapterNumber, chapter); }, module.Failure()});
}

void StoryFeedback::LoadRemarks(int chapterNumber, const StoryModel::ChapterData& chapter) {
    const auto showMain = [this](const StoryModel::ModerationFeedback& feedback) {
        if (!feedback.comments.empty())
            AddRow("Main info", feedback.comments.front().comment).SetSiblingIndex(0);
    };
    const auto showRemarks = [this, messages = chapter.replicas](const StoryModel::ModerationFeedback& feedback) {
        for (const auto& remark : feedback.comments) {
            const auto message = std::ranges::find(messages, remark.id, &StoryModel::ChapterData::Replica::id);
            AddRow(message != messages.end() ? message->text : QString(), remark.comment);
        }
    };
    // Either file may not exist.
    module.StoryContainer.LoadModerationFeedback(0, {this, showMain});
    module.StoryContainer.LoadModerationFeedback(chapterNumber, {this, showRemarks});
}

Node& StoryFeedback::AddRow(const QString& replicaText, const QString& commentText) {
    Part("EmptyState").SetActive(false);
    Node& row = *Stage::Current().Instantiate("ChatFeedbackView", Part("Content"));
    row.Require<Label>("ReplicaText")->SetText(replicaText);
    row.Require<Label>("CommentText")->SetText(commentText);
    return row;
}

} // namespace fablewick::chat
