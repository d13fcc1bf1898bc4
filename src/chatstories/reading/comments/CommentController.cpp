/*
 * Runs a story's comment list and the page of replies to one comment on a shared paging core.
 * Refill starts a list over; AskNextPage has the subclass request what follows afterId_, Take
 * appends the answer, and the window asks again near its end until a short page completes the
 * list. Send takes the input's text and, on success, appends the new comment to the same list.
 */
#include "chatstories/reading/comments/CommentController.h"

#include "chatstories/ModuleC.h"
#include "platform/scene/InputField.h"
#include "platform/scene/ListWindow.h"
#include "platform/scene/ScrollArea.h"

namespace fablewick::chat {
namespace {

constexpr int NoParent = -1;
/// A comment of two or three lines, for the height of those not yet seen.
constexpr qreal RowGuess = 200;

} // namespace

ListWindow& CommentThread::Window() {
    if (!window_) {
        const auto build = [this](int index) -> Node& { return CreateRow(comments_[index], Part("Rows")); };
        window_ = Part("Rows").AddComponent<ListWindow>(Part<ScrollArea>("List"), build, RowGuess);
        window_->onNearEnd = [this] { AskNextPage(); };
    }
    return *window_;
}

void CommentThread::Refill() {
    // Requests under way are tied to the old object, so replacing it drops their answers. It also
    // tells Send that its list is gone.
    filling_ = std::make_unique<QObject>();
    // Emptied before comments_, as the rows are built by index from that vector.
    Window().SetCount(0);
    comments_.clear();
    ids_.clear();
    afterId_ = 0;
    // The dropped answer can no longer clear asking_, and left on it would block the first page.
    asking_ = complete_ = false;
    Part("EmptyState").SetActive(false);
    AskNextPage();
}

void CommentThread::AskNextPage() {
    if (asking_ || complete_)
        return;
    asking_ = true;
    Part("Spinner").SetActive(true);
    const auto fail = [this] {
        // Lets the next approach to the end ask for the same page again, since afterId_ has not
        // moved.
        asking_ = false;
        Part("Spinner").SetActive(false);
        module.ReportFailure(this);
    };
    AskPage(afterId_, {filling_.get(), [this](const auto& page) { Take(page); }, fail});
}

void CommentThread::Take(const std::vector<StoryModel::Comment>& page) {
    asking_ = false;
    Part("Spinner").SetActive(false);
    // If a page held 20, then 19 comments would complete the list, while exactly 20 lead to one
    // more request, which may come back empty.
    complete_ = int(page.size()) < SocketConnector::CommentsPage;
    for (const StoryModel::Comment& comment : page) {
        // Moves past comments that are not shown too; otherwise a page made up of those would be
        // requested again without end.
        afterId_ = std::max(afterId_, comment.id);
        Append(comment);
    }
    Part("EmptyState").SetActive(complete_ && comments_.empty());
    // A page of what this list does not show says nothing of where it ends.
    if (comments_.empty())
        AskNextPage();
}

// Leaves afterId_ alone, since a comment just sent may lie beyond pages not yet loaded. With
// afterId_ at 40 and a new comment 95, the next page still starts after 40, and 95 is skipped when
// its page comes.
bool CommentThread::Append(const StoryModel::Comment& comment) {
    if (!Shows(comment) || !ids_.insert(comment.id).second)
        return false;
    // Shared, so that a row and an open CommentPage can hold the comment even after the list is
    // emptied.
    comments_.push_back(std::make_shared<StoryModel::Comment>(comment));
    Window().SetCount(int(comments_.size()));
    Part("EmptyState").SetActive(false);
    return true;
}

void CommentThread::Send(const Callback<const QString&, Reply<StoryModel::Comment>>& request,
                         Action onAdded) {
    // Returns before the input is touched, so the text stays.
    if (!module.Sent(module.Socket.IsConnected(), this))
        return;
    auto* input = &Part<InputField>("Input");
    const QString text = input->Text();
    input->SetText({});
    // Becomes null at the next Refill. A late answer then does not put its comment into another
    // list, though onAdded still runs.
    const QPointer<QObject> list = filling_.get();
    const auto add = [this, list, onAdded](const StoryModel::Comment& comment) {
        if (list && Append(comment))
            Window().ShowEnd();
        Run(onAdded);
    };
    const auto giveBack = [this, list, input, text](std::optional<Refusal> refusal) {
        // Whatever has been typed in the meantime is not overwritten.
        if (list && input->Text().isEmpty())
            input->SetText(text);
        module.ReportFailure(this, refusal);
    };
    request(text, {this, add, [giveBack] { giveBack(std::nullopt); }, giveBack});
}

void CommentPage::Awake() {
    commentView = Stage::Current().Open<CommentView>("ChatComment", Part("Content"), module);
    // Keeps the comment itself above its replies.
    commentView->Host().SetSiblingIndex(0);
}

void CommentPage::Init(int story, SharedComment shown, CommentView* row) {
    storyId = story;
    comment = std::move(shown);
    parrentComment = row;
    commentView->Init(comment);
    Host().SetActive(true);
    // Comes last, because AskPage reads storyId and the comment's id.
    Refill();
}

void CommentPage::AskPage(int afterId, Page page) {
    module.Socket.GetSubcomments(storyId, comment->id, afterId, SocketConnector::CommentsPage,
                                 std::move(page));
}

Node& CommentPage::CreateRow(const SharedComment& reply, Node& container) {
    auto* row = Stage::Current().Open<SubCommentView>("ChatSubComment", container, module);
    row->Init(*reply, [this](const QString& text) { OpenInput(text); });
    return row->Host();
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
             // The row is captured at sending, as the page may show another comment when the
             // answer comes. It is null if the row has been destroyed since.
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
    // Made once and used again for each comment opened, which is why closing the page must not
    // destroy it.
    if (!commentPage)
        commentPage = Stage::Current().Open<CommentPage>("ChatCommentPage", Host(), module);
    commentPage->Host().SetActive(false);
    Refill();
}

void CommentController::AskPage(int afterId, Page page) {
    module.Socket.GetComments(storyId, afterId, SocketConnector::CommentsPage, std::move(page));
}

bool CommentController::Shows(const StoryModel::Comment& comment) const {
    // Leaves out replies, which have a parent's id here.
    return comment.parent_id == NoParent;
}

Node& CommentController::CreateRow(const SharedComment& comment, Node& container) {
    auto* row = Stage::Current().Open<CommentView>("ChatComment", container, module);
    row->Init(comment, std::bind_front(&CommentController::OpenCommentPage, this));
    return row->Host();
}

void CommentController::OpenCommentPage(SharedComment comment, CommentView* row) {
    // Otherwise the input of this screen could keep the focus while the page is open.
    Part<InputField>("Input").Unfocus();
    commentPage->Init(storyId, std::move(comment), row);
}

void CommentController::AddComment() {
    Send([this](const QString& text, const auto& reply) { module.Socket.AddComment(storyId, text, reply); });
}

} // namespace fablewick::chat
