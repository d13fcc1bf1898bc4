#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "platform/scene/NodeComponent.h"

namespace fablewick::chat {

class ModuleC;

/// One shelf of the library.
class CategoryView : public NodeComponent {
    Q_OBJECT

public:
    explicit CategoryView(ModuleC& chatModule) : module(chatModule) {}

    /// The first stories of a genre.
    /// `answered` runs when the server's list has come, or has failed to.
    void Init(const StoryModel::Genre& shown, Callback<int> openStoryPage,
              Callback<const StoryModel::Genre&> openAll, Action answered = {});
    /// The stories that the player has begun. Hidden when there are none.
    void Init(Callback<int> openStoryPage);
    /// A story stands on a shelf only once.
    void InitStory(const StoryModel::TableData& row, Callback<int> openStoryPage);
    Q_INVOKABLE void OpenAllStories() { Run(openAllStories, genre); }
    /// The server has said that this genre has no stories, and none stands on the shelf.
    bool IsEmpty() const { return answeredEmpty; }

private:
    static constexpr int limit = 5;

    void EndWait(const QString& noteKey);

    ModuleC& module;
    StoryModel::Genre genre;
    Callback<const StoryModel::Genre&> openAllStories;
    bool answeredEmpty = false;
};

} // namespace fablewick::chat
