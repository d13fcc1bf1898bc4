#pragma once

#include "reader/screen/BookSkin.h"

namespace fablewick {

/// One currency popup on the screen.
struct IncreaseResEvent {
    Node* PlateTF;
    float Timer;
};

/// What shows for a moment beside the story: the toast, the currency popups and the consequences notice.
class ReaderNotices {
public:
    ReaderNotices(ReaderContext& context, const BookSkin& skin);

    void ShowNotification(const QString& text);
    void HideNotification() { NotificationTF.SetActive(false); }
    void SetConsequencesShown(bool shown) { ConsequencesBlock.SetActiveRecursively(shown); }
    /// The index counts the book's own currencies; keys and diamonds are below 0 and have no popup.
    void ShowIncreaseResourcesBlock(int index, int change);

    void Update(float deltaTime);

private:
    void LocalizLabelsInsideBook();

    ReaderContext& context_;
    const BookSkin& skin_;
    Node& NotificationTF = context_.parts.Need(context_.WindowsRoot, "Notification");
    Label& notificationText_ = context_.parts.Text(NotificationTF, "Text");
    Node& ConsequencesBlock = context_.parts.Need(context_.topBlock, "WarningBlock");
    Picture& IncreaseResBlockPattern = context_.parts.Image(context_.topBlock, "IncreaseResources");
    float NotificationTimer = 0;
    std::vector<IncreaseResEvent> IncResEvents;
};

} // namespace fablewick
