#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "platform/scene/Node.h"

namespace fablewick::chat {

class ModuleC;
class MoreMenu;

/// An author's picture, name, description, link and counters, with the buttons that suit the viewer.
class AuthorPage : public NodeComponent {
    Q_OBJECT

public:
    /// Opens an author's page as a screen of its own, with the author's released stories.
    static AuthorPage& Open(ModuleC& module, int authorId);
    /// Adds one, not yet initialised, to a vertical layout group. It fits its own height.
    static AuthorPage& Create(ModuleC& module, Node& container);
    explicit AuthorPage(ModuleC& chatModule) : module(chatModule) {}

    /// The player's own page.
    void Init();
    void Init(int author);
    void OpenStory(int storyId);

    Q_INVOKABLE void OnSub();
    Q_INVOKABLE void OnUnsub();
    Q_INVOKABLE void OpenSocialRef();
    Q_INVOKABLE void OnEdit();
    Q_INVOKABLE void OnNewStory();

    /// What "NewStoryButton" of the own page does. Without it the button leads to the player's stories.
    Action onNewStory;

private:
    void Load(Callback<const StoryModel::Author&> onAuthor);
    void ShowAbout(const QString& description, const QString& socialRef);
    void AddStory(const StoryModel::TableData& row);
    void ShowSubscriptions(const StoryModel::Subscriptions& lists);
    void AskSubscriptions();
    void ShowFollowing(bool follows);
    void SetText(const char* part, const QString& text);
    void ShowCount(const QString& part, size_t count);

    ModuleC& module;
    /// On a screen of its own, the page can be shared.
    QPointer<MoreMenu> moreMenu;
    int authorId = 0;
    /// Nothing until the server has answered.
    std::optional<StoryModel::Author> author_;
    size_t stories_ = 0;
    size_t likes_ = 0;
};

} // namespace fablewick::chat
