#pragma once

#include "platform/json/Json.h"
#include "platform/media/Sprite.h"
#include "platform/scene/NodeComponent.h"

namespace fablewick::chat {

class ModuleC;

/// A shelf of one author's stories, on the template "ChatAuthorShelf". No screen offers it yet.
class AuthorWrokshop : public NodeComponent {
public:
    explicit AuthorWrokshop(ModuleC& chatModule) : module(chatModule) {}

    /// Only empties the shelf.
    void Init(int authorId);
    /// Each entry is a story's row; any other is skipped.
    void OnLoad(const std::vector<Json::Value>& entries);
    void SetImage(const Sprite& picture);
    static void OpenStory(int storyId);

private:
    ModuleC& module;
};

} // namespace fablewick::chat
