#include "chatstories/reading/comments/CommentController.h"

#include "chatstories/ModuleC.h"
#include "platform/scene/InputField.h"
#include "platform/scene/ScrollArea.h"

namespace fablewick::chat {
namespace {

constexpr int NoParent = -1;

}

Reply<std::vector<StoryModel::Comment>> CommentThread::Refill() {
    filling_ = std::make_unique<QObject>();
    Part("Rows").DestroyChildren();
    Part("EmptyState").SetActive(false);
    Part("Spinner").SetActive(true);
    const auto fill = [this](const std::vector<StoryModel::Comment>& comments) {
        Part("Spinner").SetActive(false);
        Part("EmptyState").SetActive(true);
        // The list holds whatever the player added while it was on its way.
        Part("Rows").DestroyChildren();
        for (const StoryModel::Comment& comment : comments)
            Append(comment);
    };
    const auto onFailure = [this] {
        Part("Spinner").SetActive(false);
        module.ReportFailure(this);
    };
    return {filling_.get(), fill, onFailure};
}

bool CommentThread::Append(const StoryModel::Comment& comment) {
    const bool shown = CreateRow(comment, Part("Rows")) != nullptr;
    if (shown)
        Part("EmptyState").SetActive(false);
    return shown;
}

void CommentThread::Send(const Callback<const QString&, Reply<StoryModel::Comment>>& request,
                         Action onAdded) {
    if (!module.Sent(module.Socket.IsConnected(), this))
        return;
    auto* input = &Part<InputField>("Input");
    const QString text = input->Text();
    input->SetText({});
    const QPointer<QObject> list = filling_.get();
    const auto add = [this, list, onAdded](const StoryModel::Comment& comment) {
        if (list && Append(comment))
            Part<ScrollArea>("List").SetVerticalPosition(0);
        Run(onAdded);
    };
    const auto giveBack = [this, list, input, text](std::optional<Refusal> refusal) {
        if (list && input->Text().isEmpty())
            input->SetText(text);
        module.ReportFailure(this, refusal);
    };
    request(text, {this, add, [giveBack] { giveBack(std::nullopt); }, giveBack});
}

void CommentPage::Awake() {
    commentView = Stage::Current().Open<CommentView>("ChatComment", Part("Content"), module);
    commentView->Host().SetSiblingIndex(0);
}

void CommentPage::Init(int story, SharedComment shown, CommentView* row) {
    storyId = story;
    comment = std::move(shown);
    parrentComment = row;
    commentView->Init(comment);
    module.Socket.GetSubcomments(storyId, comment->id, Refill());
    Host().SetActive(true);
}

Node* CommentPage::CreateRow(const StoryModel::Comment& reply, Node& container) {
    auto* row = Stage::Current().Open<SubCommentView>("ChatSubComment", container, module);
    row->Init(reply, [this](const QString& text) { OpenInput(text); });
    return &row->Host();
}

void CommentPage::OpenInput(const QString& text) {
    auto& input = Part<InputField>("Input");
    input.SetText(text);
    input.Focus();
}

void CommentPage::AddSubComment() {
    Send([this](const QString& text,
                const auto& reply) { module.Socket.AddSubComment(storyId, comment->id, text, reply); },
         [row = parrentComment] {
             if (row)
                 row->UpdateSubcommentsCount();
         });
}

void CommentPage::Close() {
    if (parrentComment)
        parrentComment->ShowLikes();
    Host().SetActive(false);
}

void CommentController::Init(int story) {
    storyId = story;
    if (!commentPage)
        commentPage = Stage::Current().Open<CommentPage>("ChatCommentPage", Host(), module);
    commentPage->Host().SetActive(false);
    module.Socket.GetComments(storyId, Refill());
}

Node* CommentController::CreateRow(const StoryModel::Comment& comment, Node& container) {
    if (comment.parent_id != NoParent)
        return nullptr;
    auto* row = Stage::Current().Open<CommentView>("ChatComment", container, module);
    row->Init(std::make_shared<StoryModel::Comment>(comment),
              std::bind_front(&CommentController::OpenCommentPage, this));
    return &row->Host();
}

void CommentController::OpenCommentPage(SharedComment comment, CommentView* row) {
    Part<InputField>("Input").Unfocus();
    commentPage->Init(storyId, std::move(comment), row);
}

void CommentController::AddComment() {
    Send([this](const QString& text, const auto& reply) { module.Socket.AddComment(storyId, text, reply); });
}

} // namespace fablewick::chat
