/*
 * Fades a black picture in, runs the stored action in the dark and fades out again; Show starts it
 * and each call of UpdateSubchapterDivider moves it on.
 */
#include "reader/lines/SubchapterDivider.h"

namespace fablewick {

SubchapterDivider::SubchapterDivider(ReaderContext& context) : context_(context) {
    SubChapterDivider.SetSize({4000, 4000}); // Any screen, wherever a template puts its root.
    SubChapterDivider.SetColor(Qt::black);
    Hide();
}

void SubchapterDivider::Show(Action action) {
    context_.LockEscapeHandlerState = true;
    SubChapterDivider.setOpacity(0);
    SubChapterDivider.SetActive(true);
    SubchapterDividerTimer = 1;
    darkening_ = true;
    SubChapterDividerHandler = std::move(action);
}

void SubchapterDivider::Hide() {
    context_.LockEscapeHandlerState = false;
    SubChapterDivider.SetActive(false);
}

void SubchapterDivider::UpdateSubchapterDivider(float deltaTime) {
    if (!SubChapterDivider.IsActive())
        return;
    SubChapterDivider.setOpacity(darkening_ ? 1 - SubchapterDividerTimer : SubchapterDividerTimer);
    // The timer falls by 1.7 a second, so each direction takes about 0.6 seconds.
    if ((SubchapterDividerTimer -= deltaTime * 1.7f) > 0)
        return;
    // The first run-out ends the darkening and runs the action; the second finds the flag cleared
    // and hides the picture.
    if (!std::exchange(darkening_, false)) {
        Hide();
        return;
    }
    SubchapterDividerTimer = 1;
    RunOnce(SubChapterDividerHandler);
}

} // namespace fablewick
