#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "platform/scene/NodeComponent.h"

namespace fablewick::chat {

class ModuleC;

/// A story as a row of a list, on the template "ChatStoryRow". The screens use posters instead.
class StoryRow : public NodeComponent {
    Q_OBJECT

public:
    explicit StoryRow(ModuleC& chatModule) : module(chatModule) {}

    void Init(const StoryModel::TableData& row);
    Q_INVOKABLE void OnClick();

private:
    void Awake() override;
    void Show(const StoryModel::TableData& row, const StoryModel::Data& data);
    void ShowFigures(const StoryModel::TableData& row);
    void SetText(const char* part, const QString& text);

    ModuleC& module;
    int storyId = 0;
};

} // namespace fablewick::chat
