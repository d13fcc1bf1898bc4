/*
 * Keeps the text that a screen offers for sharing and passes it to the share sheet.
 */
#include "chatstories/authoring/library/MoreMenu.h"

#include "chatstories/ModuleC.h"
#include "core/log/OwnDebug.h"
#include "platform/services/SocialNetworks.h"

namespace fablewick::chat {

// An empty text hides the button again. A screen without a "MoreButton" is accepted.
void MoreMenu::SetShared(const QString& text) {
    shared_ = text;
    if (Node* button = Host().Find("MoreButton"))
        button->SetActive(!text.isEmpty());
}

void MoreMenu::Share() {
    if (shared_.isEmpty())
        return OwnDebug::Log("Share (not emplemented)");
    OwnDebug::Log("Share");
    shareSheet_.Share({}, shared_);
}

// More() dereferences this pointer, so it may be called only after Awake.
void ScreenWithMore::Awake() {
    more_ = Host().AddComponent<MoreMenu>(module.Menus, module.Sharing);
}

} // namespace fablewick::chat
