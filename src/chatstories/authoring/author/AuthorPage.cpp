/*
 * Shows an author's page in two forms, the player's own and another author's, and fills it piece
 * by piece as server answers arrive. Load fetches the record and the photo for both forms. For
 * another author, a row is then requested for each story, and each released one adds a poster and
 * raises the counters, while the subscriptions are fetched independently. Requests go by authorId,
 * which has to be set first; author_ holds nothing until the record has come.
 */
#include "chatstories/authoring/author/AuthorPage.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/author/AuthorInfoEditing.h"
#include "chatstories/authoring/library/LibraryHelpers.h"
#include "chatstories/authoring/library/MoreMenu.h"
#include "chatstories/authoring/library/StoryPoster.h"
#include "core/GameController.h"
#include "core/texts/Localiz.h"
#include "platform/Platform.h"
#include "platform/net/WebAddress.h"
#include "platform/scene/Button.h"
#include "platform/scene/Label.h"
#include "social/model/Social_Data.h"

namespace fablewick::chat {

AuthorPage& AuthorPage::Open(ModuleC& module, int authorId) {
    const ScreenWithMore* screen = module.Open<ScreenWithMore>("ChatAuthorScreen");
    AuthorPage& page = Create(module, *screen->Host().Require("Content"));
    // The menu is set before Init, because Load's answer tests it to decide whether there is a
    // text to share, and the own page tests it for the empty state.
    page.moreMenu = &screen->More();
    page.Init(authorId);
    return page;
}

AuthorPage& AuthorPage::Create(ModuleC& module, Node& container) {
    return *Stage::Current().Open<AuthorPage>("ChatAuthorPage", container, module);
}

void AuthorPage::Init() {
    authorId = module.User().id;
    Host().Require("NewStoryButton")->SetActive(true);
    Host().Require("EditButton")->SetActive(true);
    Load([this](const StoryModel::Author& author) {
        // This counts every id in the record, whatever the story's status; another author's page
        // counts released stories only.
        ShowCount("Stories", author.stories.size());
        // On a screen of its own (a menu is given only there) nothing follows the page; inside My
        // Stories the list of stories below it says that there are none.
        if (moreMenu && author.stories.empty()) {
            SetText("EmptyState/Text", Localiz::G("chat_no_own_stories"));
            Host().Require("EmptyState")->SetActive(true);
        }
        // Editing before this would replace a description that the author has not seen.
        Host().Require<Button>("EditButton")->SetInteractable(true);
    });
}

void AuthorPage::Init(int author) {
    // The player's own id leads to the own form, with its edit and new story buttons.
    if (author == module.User().id)
        return Init();
    authorId = author;
    Load([this](const StoryModel::Author& record) {
        ShowCount("Stories", 0);
        ShowCount("Likes", 0);
        // Without stories no row will ever arrive to switch this on, so it is decided here.
        // Otherwise AddStory corrects it row by row.
        Host().Require("EmptyState")->SetActive(record.stories.empty());
        std::vector<int> ids = record.stories;
        // The rows are requested by ascending id: 7, 3, 5 are asked for as 3, 5, 7. A copy is
        // sorted, as the record is const.
        std::ranges::sort(ids);
        for (const int id : ids)
            module.Socket.GetTableData(id, {this, [this](const auto& row) { AddStory(row); }, {}});
    });
    // This needs only authorId, so it does not wait for the record.
    AskSubscriptions();
}

void AuthorPage::AskSubscriptions() {
    module.Socket.GetSubscriptions(authorId,
                                   {this, [this](const auto& lists) { ShowSubscriptions(lists); }, {}});
}

void AuthorPage::Load(Callback<const StoryModel::Author&> onAuthor) {
    const auto show = [this, onAuthor](const std::optional<StoryModel::Author>& author) {
        // An answer without an author leaves the page as it is, and onAuthor does not run.
        if (!author)
            return;
        // The record is stored before ShowAbout, which writes into it.
        author_ = author;
        SetText("Name", author->name);
        if (moreMenu)
            moreMenu->SetShared(Localiz::G("chat_share_author", {author->name}));
        ShowAbout(author->description, author->socialRef);
        onAuthor(*author);
    };
    module.Socket.GetAuthor(authorId, {this, show, module.Failure(this)});
    const auto showPhoto = [this](const Sprite& photo) {
        Host().Require<Picture>("Photo")->SetSprite(photo);
    };
    module.StoryContainer.LoadUserImage(authorId, {this, showPhoto, {}});
}

// The texts go into the stored record as well as the labels, so the editing window next opens with
// the current ones. An empty description or link hides its part.
void AuthorPage::ShowAbout(const QString& description, const QString& socialRef) {
    author_->description = description;
    author_->socialRef = socialRef;
    SetText("Description", description);
    SetText("LinkButton/Text", socialRef);
    Host().Require("Description")->SetActive(!description.isEmpty());
    Host().Require("LinkButton")->SetActive(!socialRef.isEmpty());
}

void AuthorPage::AddStory(const StoryModel::TableData& row) {
    if (row.status == StoryModel::Status::Released) {
        StoryPoster::Create(module, *Host().Require("AuthorPosters")).Init(row, [this](int id) {
            OpenStory(id);
        });
        // Only released rows count: one with 3 likes, an unreleased one and one with 4 likes give
        // 2 stories and 7 likes.
        likes_ += row.likes.size();
        ShowCount("Stories", ++stories_);
        ShowCount("Likes", likes_);
    }
    Host().Require("AuthorPosters")->SetActive(stories_ > 0);
    Host().Require("EmptyState")->SetActive(stories_ == 0);
}

void AuthorPage::ShowSubscriptions(const StoryModel::Subscriptions& lists) {
    ShowCount("Followers", lists.subscribers.size());
    ShowCount("Following", lists.subscriptions.size());
    // The player follows this author when their own id is among the author's subscribers.
    ShowFollowing(std::ranges::count(lists.subscribers, module.User().id,
                                     &StoryModel::Subscriptions::User::user_id) > 0);
}

void AuthorPage::ShowFollowing(bool follows) {
    Host().Require("SubButton")->SetActive(!follows);
    Host().Require("UnsubButton")->SetActive(follows);
}

void AuthorPage::SetText(const char* part, const QString& text) {
    Host().Require<Label>(part)->SetText(text);
}

void AuthorPage::ShowCount(const QString& part, size_t count) {
    // The part's name also forms the text key: "Stories" fills "Stories/Label" from
    // "chat_author_stories_count".
    Host().Require<Label>(part + "/Count")->SetText(QString::number(count));
    // The word agrees with the number: "1 Story", "2 Stories".
    Host()
        .Require<Label>(part + "/Label")
        ->SetText(Localiz::G("chat_author_" + part.toLower() + "_count", {count}));
}

void AuthorPage::OnSub() {
    if (!module.Sent(module.Socket.Subscribe(authorId), this))
        return;
    // The buttons switch as soon as the request is out; the lists asked for next then set them by
    // the server's answer.
    ShowFollowing(true);
    // The server takes the change before the question, and the count follows it.
    AskSubscriptions();
}

void AuthorPage::OnUnsub() {
    if (!module.Sent(module.Socket.Unsubscribe(authorId), this))
        return;
    ShowFollowing(false);
    AskSubscriptions();
}

void AuthorPage::OpenSocialRef() {
    const QString link = author_->socialRef.trimmed();
    const QUrl address(QUrl(link).isRelative() ? QString("https://" + link) : link);
    if (IsWebAddress(address))
        module.GC.platform.device.OpenUrl(address.toString(QUrl::FullyEncoded));
    else
        module.Toast.Show(Localiz::G("chat_author_bad_link"));
}

void AuthorPage::OnEdit() {
    // After saving, the page is updated from the texts just sent, without loading the author
    // again.
    const auto onSave = [this](const QString& description, const QString& socialRef) {
        ShowAbout(description, socialRef);
    };
    module.Open<AuthorInfoEditing>("ChatAuthorEditing")
        ->Init(Host().Require<Picture>("Photo")->GetSprite(), author_->name, author_->description,
               author_->socialRef, Bind(this, onSave));
}

void AuthorPage::OnNewStory() {
    onNewStory ? onNewStory() : module.OpenMyStoriesPage();
}

void AuthorPage::OpenStory(int storyId) {
    LoadAndOpenStory(module, this, storyId);
}

} // namespace fablewick::chat
