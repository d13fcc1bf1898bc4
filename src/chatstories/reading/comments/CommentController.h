#pragma once

#include "chatstories/reading/comments/CommentView.h"
#include "chatstories/reading/protocol/Reply.h"
#include "chatstories/widgets/Screen.h"

#include <set>

namespace fablewick {
class ListWindow;
}

namespace fablewick::chat {

/// What the two comment screens share: a list that the server fills a page at a time as the reader comes
/// near its end, with rows for only the comments near the sight, and an input that adds to it.
class CommentThread : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

protected:
    using Page = Reply<std::vector<StoryModel::Comment>>;

    /// Empties the list and asks for its first page. Pages for an earlier list are dropped.
    void Refill();
    /// Takes the typed text for the request. The text stays, or comes back, when the request fails.
    void Send(const Callback<const QString&, Reply<StoryModel::Comment>>& request, Action onAdded = {});
    /// The comments after that id, in the order of their ids, at most SocketConnector::CommentsPage.
    virtual void AskPage(int afterId, Page page) = 0;
    virtual bool Shows(const StoryModel::Comment&) const { return true; }
    virtual Node& CreateRow(const SharedComment& comment, Node& container) = 0;

    int storyId = 0;

private:
    ListWindow& Window();
    void AskNextPage();
    void Take(const std::vector<StoryModel::Comment>& page);
    bool Append(const StoryModel::Comment& comment);

    std::unique_ptr<QObject> filling_;
    ListWindow* window_ = nullptr;
    std::vector<SharedComment> comments_;
    /// Of those in the list, so that one the player added is not shown again when its page comes.
    std::set<int> ids_;
    int afterId_ = 0;
    bool asking_ = false;
    bool complete_ = false;
};

/// One comment with its replies. It is part of the comments screen, and only hides when it is closed.
class CommentPage : public CommentThread {
    Q_OBJECT

public:
    using CommentThread::CommentThread;

    void Init(int story, SharedComment shown, CommentView* row);
    void OpenInput(const QString& text);
    Q_INVOKABLE void AddSubComment();
    void Close() override;

private:
    void Awake() override;
    void AskPage(int afterId, Page page) override;
    Node& CreateRow(const SharedComment& reply, Node& container) override;

    CommentView* commentView = nullptr;
    SharedComment comment;
    QPointer<CommentView> parrentComment;
};

/// A story's comments: `module.Open<CommentController>("ChatComments")->Init(storyId)`.
class CommentController : public CommentThread {
    Q_OBJECT

public:
    using CommentThread::CommentThread;

    void Init(int story);
    void OpenCommentPage(SharedComment comment, CommentView* row);
    Q_INVOKABLE void AddComment();

private:
    void AskPage(int afterId, Page page) override;
    bool Shows(const StoryModel::Comment& comment) const override;
    Node& CreateRow(const SharedComment& comment, Node& container) override;

    CommentPage* commentPage = nullptr;
};

} // namespace fablewick::chat
