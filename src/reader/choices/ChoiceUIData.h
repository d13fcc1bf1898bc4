#pragma once

#include "platform/scene/Picture.h"

namespace fablewick {

enum class ChoiceEntryUIState { Idle, Pressed, Released };

/// A picture on an entry that changes with the entry's state.
struct ChoiceInteractableOject {
    void SetState(ChoiceEntryUIState state) const { ImageComp->SetSprite(States[int(state)]); }

    Picture* ImageComp;
    std::array<Sprite, 3> States;
};

struct ChoiceUIEntry {
    void SetState(ChoiceEntryUIState state) const;

    Node* RootGO;
    std::vector<ChoiceInteractableOject> InteractableObjects;
    Action Handler;
};

/// The entries on the screen, and which of them is under the finger.
struct ChoiceUIData {
    void AddChoice(ChoiceUIEntry entry) { Entries.push_back(std::move(entry)); }
    void AddLinkedObj(Node& object) { LinkedObjects.push_back(&object); }
    /// Releasing runs the entry's handler, which may well delete this object.
    void SetState(int id, ChoiceEntryUIState state);
    void Choose();
    void Destroy();

    std::vector<ChoiceUIEntry> Entries;
    std::vector<Node*> LinkedObjects;
    int ActiveChoice = -1;
};

} // namespace fablewick
