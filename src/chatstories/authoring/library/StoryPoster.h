#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "platform/media/Sprite.h"
#include "platform/scene/Node.h"

namespace fablewick::chat {

class ModuleC;

/// A story's picture with its name, its likes and a mark once every released chapter is read.
class StoryPoster : public NodeComponent {
    Q_OBJECT

public:
    /// Adds one to a layout group. It is 147 by 245, and three go across the screen with 14 between them.
    static StoryPoster& Create(ModuleC& module, Node& container);
    explicit StoryPoster(ModuleC& chatModule) : module(chatModule) {}

    void Init(const StoryModel::TableData& row, Callback<int> openStoryPage);
    /// This form takes the large picture and shows no likes.
    void Init(const StoryModel::Data& data, Callback<int> openStoryPage);
    void UpdateInfo(const StoryModel::Data& data);
    void UpdatePoster(const Sprite& picture);
    Q_INVOKABLE void OnClick() { Run(Callback<int>(onClick), storyId); }
    int StoryId() const { return storyId; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Begin(int id, const QString& name, Callback<int> openStoryPage);
    void OnPicture(const Sprite& picture);
    void ShowLikes(const StoryModel::TableData& row);

    ModuleC& module;
    int storyId = 0;
    Callback<int> onClick;
    /// The author chose another picture, which one still on its way must not undo.
    bool replaced_ = false;
    bool likesShown_ = false;
};

} // namespace fablewick::chat
