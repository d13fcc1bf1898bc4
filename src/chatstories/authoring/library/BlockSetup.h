#pragma once

#include "platform/scene/NodeComponent.h"

namespace fablewick::chat {

class ModuleC;

/// The chat stories' line in the main menu.
class BlockSetup : public NodeComponent {
    Q_OBJECT

public:
    explicit BlockSetup(ModuleC& chatModule) : module(chatModule) {}

    void UpdateText();
    Q_INVOKABLE void OpenLibrary();
    Q_INVOKABLE void OpenMyStories();

protected:
    void Start() override { UpdateText(); }

private:
    ModuleC& module;
};

} // namespace fablewick::chat
