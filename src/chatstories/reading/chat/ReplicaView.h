#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "platform/scene/Picture.h"

namespace fablewick::chat {

class ModuleC;

/// Makes a bubble of the constructor's canvas selectable.
class BubbleOnClick : public NodeComponent {
    Q_OBJECT

public:
    explicit BubbleOnClick(Callback<int> select) : onSelect_(std::move(select)) {}

    void Init(int position) { index = position; }
    void Unselect() { Host().Require("SelectedBorder")->SetActive(false); }

protected:
    void Awake() override;

private:
    void OnClick();

    Callback<int> onSelect_;
    int index = 0;
};

/// One message: a text or a picture, in the look of the narrator, of the main character or of the others.
class ReplicaView : public NodeComponent {
    Q_OBJECT

public:
    using Message = StoryModel::ChapterData::Replica;

    /// With `select` the bubble is selectable; without it, the view fades in and its picture can be enlarged.
    static ReplicaView& Create(ModuleC& module, Node& container, const Message& message,
                               Callback<int> select);

    explicit ReplicaView(ModuleC& chatModule) : module(chatModule) {}

    /// Shows the message as it is now, with its character as it is now.
    void UpdateReplica(int index, const Message& message);
    void FadeIn();
    void Unselect();

    const Message& Replica() const { return replica; }
    const StoryModel::Data::Hero& Hero() const { return hero; }

private:
    void ShowCharacter();
    void ToFulscreen();

    ModuleC& module;
    BubbleOnClick* bubbleOnClick = nullptr;
    Message replica;
    StoryModel::Data::Hero hero;
};

} // namespace fablewick::chat
