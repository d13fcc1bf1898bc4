/*
 * Scales the entry under the finger, remembers it while pressed and runs its handler on release;
 * Choose turns a remembered press into that release.
 */
#include "reader/choices/ChoiceUIData.h"

namespace fablewick {

void ChoiceUIEntry::SetState(ChoiceEntryUIState state) const {
    for (const ChoiceInteractableOject& object : InteractableObjects)
        object.SetState(state);
}

void ChoiceUIData::SetState(int id, ChoiceEntryUIState state) {
    constexpr qreal scales[] = {1, 0.98, 1.02};
    for (int n = 0; n < std::ssize(Entries); ++n)
        Entries[n].RootGO->SetScale(n == id ? scales[int(state)] : 1);
    ActiveChoice = state == ChoiceEntryUIState::Pressed ? id : -1;
    // A copy of the handler runs, and last, since it may delete this object and the entry with it.
    if (state == ChoiceEntryUIState::Released)
        Run(Action(Entries[id].Handler));
}

void ChoiceUIData::Choose() {
    if (ActiveChoice != -1)
        SetState(ActiveChoice, ChoiceEntryUIState::Released);
}

void ChoiceUIData::Destroy() {
    // Emptying the list first leaves nothing to destroy for a second call.
    for (const ChoiceUIEntry& entry : std::exchange(Entries, {}))
        entry.RootGO->Destroy();
    for (Node* object : std::exchange(LinkedObjects, {}))
        object->Destroy();
}

} // namespace fablewick
