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
    void Init(const StoryModel::Genre& shown, Callback<int> openStoryPage,
              Callback<const StoryModel::Genre&> openAll);
    /// The stories that the player has begun. Hidden when there are none.
    void Init(Callback<int> openStoryPage);
    /// A story stands on a shelf only once.
    void InitStory(const StoryModel::TableData& row, Callback<int> openStoryPage);
    Q_INVOKABLE void OpenAllStories() { Run(openAllStories, genre); }

private:
    static constexpr int limit = 5;

    void EndWait(const QString& noteKey);

    ModuleC& module;
    StoryModel::Genre genre;
    Callback<const StoryModel::Genre&> openAllStories;
};

} // namespace fablewick::chat
