/*
 * Drives two overlays: a toast whose fade-in, stay and fade-out run as routines, and a loading
 * cover held by a list of owners. Showing or hiding the toast stops its running routine first, so
 * two sequences never set the opacity at once. The cover stays open until its last owner is erased
 * from the list.
 */
#include "chatstories/widgets/Overlays.h"

#include "core/texts/Localiz.h"
#include "core/widgets/AnimHelper.h"

namespace fablewick::chat {
namespace {

constexpr float showTime = 0.2f;
constexpr float hideTime = 0.3f;
constexpr float lifeTime = 2;
constexpr float timeForChar = 0.05f;
constexpr float rotationSpeed = 240;

} // namespace

void Tost::Show(const QString& message) {
    tostGroup.SetText("Text", message);
    tostGroup.Show();
    hiding_ = false;
    StopAllRoutines();
    // The stay grows with the text: 40 characters give 2 + 0.05 * 40 = 4 seconds after the
    // fade-in.
    StartRoutine(Appear(message.size()));
}

void Tost::Hide() {
    // A second call during the fade-out returns here, so the fade does not start over.
    if (!tostGroup.IsOpen() || std::exchange(hiding_, true))
        return;
    StopAllRoutines();
    StartRoutine(Disappear());
}

Routine Tost::Appear(qsizetype length) {
    co_await AnimHelper::Animate(showTime, [this](float progress) { tostGroup.Root().setOpacity(progress); });
    co_await Seconds(lifeTime + timeForChar * float(length));
    Hide();
}

Routine Tost::Disappear() {
    co_await AnimHelper::Animate(hideTime,
                                 [this](float progress) { tostGroup.Root().setOpacity(1 - progress); });
    tostGroup.Hide();
}

void LoadingView::Show(const QObject* owner) {
    if (std::ranges::find(owners_, owner) == owners_.end()) {
        owners_.push_back(owner);
        // Connected once per owner, as a repeated Show finds it in the list.
        connect(owner, &QObject::destroyed, this, [this, owner] { Hide(owner); });
    }
    container.Show();
}

void LoadingView::Hide(const QObject* owner) {
    const auto held = std::ranges::find(owners_, owner);
    if (held == owners_.end())
        return;
    owners_.erase(held);
    disconnect(owner, &QObject::destroyed, this, nullptr);
    if (owners_.empty())
        container.Hide();
}

void LoadingView::Update(float deltaTime) {
    if (!IsShown())
        return;
    turned_ = std::fmod(turned_ + rotationSpeed * deltaTime, 360.0f);
    container.Part("Spinner").SetLocalRotation(-turned_);
    container.SetText("Text", Localiz::G("chat_loading"));
    // The angle stays below 360, so this gives 0 to 3 dots: 200 degrees give 2.
    container.SetText("Dots", QString(int(turned_ / 90), u'.'));
}

} // namespace fablewick::chat
