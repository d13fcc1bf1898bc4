/*
 * Lists moderation remarks, each beside the message it is about. The chapter is loaded before the
 * remarks, because a remark carries just a message id and the text must be looked up in the
 * chapter. The main remark and the chapter's remarks are then requested side by side and add rows
 * to one list in whichever order they arrive. The answer to the chapter's remarks ends the wait.
 */
#include "chatstories/reading/comments/StoryFeedback.h"

#include "chatstories/ModuleC.h"
#include "platform/scene/Label.h"

namespace fablewick::chat {
namespace {

// One row: a heading or quoted message in a bubble, and the remark on it.
class FeedbackView : public NodeComponent {
public:
    void Init(const QString& message, const QString& remark) {
        auto* replicaText = Host().Require<Label>("Replica");
        replicaText->SetText(message);
        // A picture, or a message deleted since, has no text for a bubble.
        replicaText->Parent()->SetActive(!message.isEmpty());
        Host().Require<Label>("Remark")->SetText(remark);
    }
};

} // namespace

void StoryFeedback::Init(int chapterNumber) {
    // Replaced before the rows are cleared, so that no late answer can add a row to the new list.
    filling_ = std::make_unique<QObject>();
    Part("Rows").DestroyChildren();
    Part("EmptyState").SetActive(false);
    Part("Spinner").SetActive(true);
    const auto load = [this, chapterNumber](const auto& chapter) { LoadRemarks(chapterNumber, chapter); };
    const auto onFailure = [this] {
        Part("Spinner").SetActive(false);
        module.ReportFailure(this);
    };
    module.StoryContainer.LoadChapter(chapterNumber, {filling_.get(), load, onFailure});
}

void StoryFeedback::LoadRemarks(int chapterNumber, const StoryModel::ChapterData& chapter) {
    const auto showMain = [this](const StoryModel::ModerationFeedback& feedback) {
        if (!feedback.comments.empty())
            AddRow("ChatMainRemark", "Main info", feedback.comments.front().comment);
    };
    // The messages are copied, since `chapter` is a reference that may be gone when the answer
    // comes.
    const auto showRemarks = [this,
                              replicas = chapter.replicas](const StoryModel::ModerationFeedback& feedback) {
        for (const auto& remark : feedback.comments) {
            const auto replica =
                std::ranges::find(replicas, remark.id, &StoryModel::ChapterData::Replica::id);
            // A remark on message 7 quotes that message; if the chapter has no message 7, the
            // quote is empty and the bubble is hidden.
            AddRow("ChatRemark", replica != replicas.end() ? replica->text : QString(), remark.comment);
        }
        EndWait();
    };
    const auto onFailure = [this] {
        EndWait();
        module.ReportFailure(this);
    };
    // Most stories have no main remark, and so no file for it.
    module.StoryContainer.LoadModerationFeedback(0, {filling_.get(), showMain, {}});
    module.StoryContainer.LoadModerationFeedback(chapterNumber, {filling_.get(), showRemarks, onFailure});
}

void StoryFeedback::AddRow(const char* templateName, const QString& message, const QString& remark) {
    Stage::Current().Open<FeedbackView>(templateName, Part("Rows"))->Init(message, remark);
    // Needed when the main remark arrives after EndWait has found no rows and shown the empty
    // state.
    Part("EmptyState").SetActive(false);
}

void StoryFeedback::EndWait() {
    Part("Spinner").SetActive(false);
    // Counts rows, not remarks, as the main remark may already have added one.
    Part("EmptyState").SetActive(Part("Rows").ChildCount() == 0);
}

} // namespace fablewick::chat
