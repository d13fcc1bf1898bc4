#pragma once

#include "chatstories/reading/comments/CommentView.h"
#include "chatstories/reading/protocol/Reply.h"
#include "chatstories/widgets/Screen.h"

namespace fablewick::chat {

/// What the two comment screens share: a list that the server fills, and an input that adds to it.
class CommentThread : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

protected:
    /// Empties the list, and gives the reply that fills it. Replies for an earlier list are dropped.
    Reply<std::vector<StoryModel::Comment>> Refill();
    /// Takes the typed text for the request. The text stays, or comes back, when the request fails.
    void Send(const Callback<const QString&, Reply<StoryModel::Comment>>& request, Action onAdded = {});
    /// Null for a comment that this list does not show.
    virtual Node* CreateRow(const StoryModel::Comment& comment, Node& container) = 0;

    int storyId = 0;

private:
    bool Append(const StoryModel::Comment& comment);

    std::unique_ptr<QObject> filling_;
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
    Node* CreateRow(const StoryModel::Comment& reply, Node& container) override;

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
    Node* CreateRow(const StoryModel::Comment& comment, Node& container) override;

    CommentPage* commentPage = nullptr;
};

} // namespace fablewick::chat
