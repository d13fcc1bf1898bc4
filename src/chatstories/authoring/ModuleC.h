#pragma once

#include "platform/scene/Node.h"

namespace fablewick {
class GameController;
}

namespace fablewick::chat {

struct Data;

/// The root of the chat-stories mode.
class ModuleC : public Component {
public:
    explicit ModuleC(GameController& gc) : GC(gc) {}

    /// The record is the saved state's own, and is changed in place.
    void Init(chat::Data& data) { data_ = &data; }
    /// Null before Init.
    chat::Data* Data() const { return data_; }
    /// The saved state was replaced or reset: this is the module's record from now on.
    void AdoptData(chat::Data& data) { data_ = &data; }

    /// The mode's line in the main menu: pinned to the top of its parent, as wide as it, and 320 high.
    Node* CreateMenuBlock(Node& parent) {
        Node* block = parent.AddChild("ChatStoriesBlock");
        block->SetPin(Node::TopStretch);
        block->SetHeight(320);
        return block;
    }

    GameController& GC;

private:
    chat::Data* data_ = nullptr;
};

} // namespace fablewick::chat
