/*
 * Shows short-lived messages over the story and takes them down by time. The toast reuses one node
 * and one countdown, so a new text replaces the old one and starts again from 2, while each
 * currency popup is a duplicate of a hidden pattern with its own countdown from 3. Both run down
 * in Update, which has to be called regularly with the time passed.
 */
#include "reader/screen/ReaderNotices.h"

#include "core/log/OwnDebug.h"
#include "core/texts/Localiz.h"
#include "core/theme/Theme.h"
#include "core/widgets/HelpUI.h"

namespace fablewick {

ReaderNotices::ReaderNotices(ReaderContext& context, const BookSkin& skin) : context_(context), skin_(skin) {
    context.parts.Text(IncreaseResBlockPattern, "Value").SetOutline(Theme::ink, 1);
    notificationText_.SetOutline(Theme::ink, 1);
    LocalizLabelsInsideBook();
    IncreaseResBlockPattern.SetActive(false);
    SetConsequencesShown(false);
}

void ReaderNotices::LocalizLabelsInsideBook() {
    context_.parts.Text(ConsequencesBlock, "Text").SetText(Localiz::G("InBookWarBlockLabel"));
}

void ReaderNotices::ShowNotification(const QString& text) {
    NotificationTF.SetActiveRecursively(true);
    notificationText_.SetText(text);
    NotificationTimer = 2;
}

void ReaderNotices::ShowIncreaseResourcesBlock(int index, int change) {
    OwnDebug::LogFormat("ShowInvreaseResourcesBlock {0}", index);
    if (index < 0 || index >= std::ssize(skin_.IncrResPlateSprites))
        return;
    Picture* popup = HelpUI::DuplicateTF(IncreaseResBlockPattern);
    popup->SetSprite(skin_.IncrResPlateSprites[index]);
    context_.parts.Text(*popup, "Value").SetText(Format(change > 0 ? "+{0}" : "{0}", change));
    // Each popup still alive moves a new one 40 further along y, so with two on screen the third
    // gets an offset of 80.
    HelpUI::SetY(*popup, popup->LocalPosition().y() + 40 * qreal(IncResEvents.size()));
    popup->SetActiveRecursively(true);
    IncResEvents.push_back({popup, 3});
}

void ReaderNotices::Update(float deltaTime) {
    // A timer at 0 or below means that no toast is counting down, so the hiding happens once.
    if (NotificationTimer > 0 && (NotificationTimer -= deltaTime) <= 0)
        HideNotification();
    // Runs from the newest popup to the oldest and removes at most one a call. The break is needed
    // because erase invalidates the iterator.
    for (auto popup = IncResEvents.end(); popup != IncResEvents.begin();) {
        if (((--popup)->Timer -= deltaTime) <= 0) {
            popup->PlateTF->Destroy();
            IncResEvents.erase(popup);
            break;
        }
    }
}

} // namespace fablewick
