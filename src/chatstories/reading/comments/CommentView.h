#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "platform/scene/Node.h"

namespace fablewick::chat {

class ModuleC;

/// A row and the header of its page show one comment, and either may change its likes.
using SharedComment = std::shared_ptr<StoryModel::Comment>;

/// One top-level comment: a row of the list, or the header of the comment's own page.
class CommentView : public NodeComponent {
    Q_OBJECT

public:
    explicit CommentView(ModuleC& chatModule) : module(chatModule) {}

    void Init(SharedComment shown, Callback<SharedComment, CommentView*> open);
    /// As a header, which opens nothing and counts no replies.
    void Init(SharedComment shown);
    void UpdateSubcommentsCount();
    void ShowLikes();

    Q_INVOKABLE void SetLike();
    Q_INVOKABLE void OpenComment();

private:
    ModuleC& module;
    Callback<SharedComment, CommentView*> onOpen;
    SharedComment comment;
    /// Owns the requests about the present comment, so that those about an earlier one are dropped.
    std::unique_ptr<QObject> filling_;
};

/// One reply to a comment.
class SubCommentView : public NodeComponent {
    Q_OBJECT

public:
    explicit SubCommentView(ModuleC& chatModule) : module(chatModule) {}

    void Init(const StoryModel::Comment& subComment, Callback<QString> replay);
    /// Opens the input with a mention of the reply's writer, once the writer's name is known.
    Q_INVOKABLE void Replay();

private:
    ModuleC& module;
    Callback<QString> onReplay;
    int writer = 0;
};

} // namespace fablewick::chat
