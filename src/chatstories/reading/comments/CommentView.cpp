/*
 * Puts a comment on screen in two steps: the fields are cleared and set from the record at once,
 * and the picture and the writer's name follow when their requests answer. Top-level comments and
 * replies share ShowMessage for this. A like is written into the shared record, and another view
 * of the same comment shows it after its own ShowLikes. Opening and replying are left to the
 * callbacks given to Init.
 */
#include "chatstories/reading/comments/CommentView.h"

#include "chatstories/ModuleC.h"
#include "core/texts/Localiz.h"
#include "core/theme/Theme.h"
#include "platform/base/Format.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"
#include "social/model/Social_Data.h"

namespace fablewick::chat {
namespace {

constexpr int DeletedUser = -1;
constexpr QColor likesColor = Theme::rose;
constexpr QColor inactiveColor = Theme::mist;
constexpr QColor deletedTint{242, 242, 242};

/// Past this the count shows as "1k", so the pages after it are not asked for.
constexpr int MostRepliesCounted = 1000;

// Thousands are cut, not rounded: 999 gives "999", while 1000 and 1999 both give "1k".
QString ShortCount(size_t count) {
    return count < 1000 ? QString::number(count) : QString::number(count / 1000) + u'k';
}

/// Fills the picture, the name and the text. The owner of the requests must not outlive the view.
void ShowMessage(ModuleC& module, const QObject* owner, const Node& view,
                 const StoryModel::Comment& comment) {
    const int user = comment.user_id;
    const bool deleted = user == DeletedUser;
    auto* image = view.Require<Picture>("Photo");
    auto* nameText = view.Require<Label>("Name");
    // Cleared first, because the photo may come late or not at all, and a row filled before would
    // keep the earlier face.
    image->SetSprite({});
    image->SetColor(deleted ? deletedTint : QColor(Qt::white));
    image->SetDrawn(false);
    nameText->SetText(deleted ? Localiz::G("chat_comment_deleted") : QString());
    view.Require<Label>("Message")->SetText(deleted ? QString() : comment.text);

    const auto showPhoto = [image](const Sprite& photo) {
        image->SetSprite(photo);
        image->SetDrawn(true);
    };
    // An answer without an author falls back to the id, such as "User 42".
    const auto showName = [nameText, user](const std::optional<StoryModel::Author>& author) {
        nameText->SetText(author ? author->name : QString("User " + QString::number(user)));
    };
    module.StoryContainer.LoadUserImage(user, {owner, showPhoto, {}});
    // The label of a deleted comment already holds its localised text, which a name arriving later
    // would overwrite.
    if (!deleted)
        module.Socket.GetAuthor(user, {owner, showName, {}});
}

} // namespace

void CommentView::Init(SharedComment shown, Callback<SharedComment, CommentView*> open) {
    onOpen = std::move(open);
    // Comes before UpdateSubcommentsCount, which reads the story and comment ids from the comment
    // set here.
    Init(std::move(shown));
    Host().Require("RepliesButton")->SetActive(true);
    Host().OnClick(this, [this] { OpenComment(); });
    UpdateSubcommentsCount();
}

void CommentView::Init(SharedComment shown) {
    comment = std::move(shown);
    // Replaced before ShowMessage, so that the new requests belong to the new owner.
    filling_ = std::make_unique<QObject>();
    ShowMessage(module, filling_.get(), Host(), *comment);
    Host().Require("LikeButton")->SetActive(comment->user_id != DeletedUser);
    ShowLikes();
}

void CommentView::UpdateSubcommentsCount() {
    const auto show = [this](int replies) {
        Host().Require<Label>("RepliesButton/Count")->SetText(ShortCount(replies));
    };
    module.Socket.CountComments(comment->story_id, comment->id, MostRepliesCounted, {this, show, {}});
}

void CommentView::ShowLikes() {
    const bool liked = std::ranges::count(comment->likes, module.User().id) > 0;
    Host().Require<Picture>("LikeButton/Icon")->SetColor(liked ? likesColor : inactiveColor);
    Host().Require<Label>("LikeButton/Count")->SetText(ShortCount(comment->likes.size()));
}

void CommentView::SetLike() {
    if (!module.Sent(module.Socket.ToggleCommentLike(comment->story_id, comment->id), this))
        return;
    // An erase count of 0 means that the player had not liked it yet. With likes {3, 7}, player 7
    // leaves {3}, and player 9 makes it {3, 7, 9}.
    if (std::erase(comment->likes, module.User().id) == 0)
        comment->likes.push_back(module.User().id);
    // Has to run before the full count is written, since it puts the short form into the same
    // label: "1k" would cover "1201".
    ShowLikes();
    // In full, so that the player sees the tap count.
    Host().Require<Label>("LikeButton/Count")->SetText(QString::number(comment->likes.size()));
}

void CommentView::OpenComment() {
    Run(onOpen, comment, this);
}

void SubCommentView::Init(const StoryModel::Comment& subComment, Callback<QString> replay) {
    onReplay = std::move(replay);
    writer = subComment.user_id;
    ShowMessage(module, this, Host(), subComment);
}

void SubCommentView::Replay() {
    constexpr auto replayFormat = "@{0} ";
    const QString name = Host().Require<Label>("Name")->Text();
    // The callback runs in either case. It gets an empty text while the name label is still blank,
    // and for a deleted comment, whose label holds a notice and not a name; otherwise "Ann"
    // becomes "@Ann ".
    Run(onReplay, writer == DeletedUser || name.isEmpty() ? QString() : Format(replayFormat, name));
}

} // namespace fablewick::chat
