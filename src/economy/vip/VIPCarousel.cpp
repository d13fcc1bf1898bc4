/*
 * Shows a ring of plates with three nodes that hold the previous, the current and the next one. A
 * slide moves the nodes by one width, then refills them around the new index and puts them back,
 * so three nodes serve any count. Update gives the finger priority, then a running slide, then the
 * slideshow's timer. Awake must have made the nodes before Reset fills them.
 */
#include "economy/vip/VIPCarousel.h"

#include "core/texts/Localiz.h"
#include "core/widgets/AnimHelper.h"
#include "core/widgets/HelpUI.h"
#include "platform/scene/Stage.h"

namespace fablewick {
namespace {

// FillPlate indexes this array, so Reset must get a count from 1 to 4.
constexpr std::array CarouselPlates = {"vip/chapters", "vip/keys", "vip/quiet", "vip/crown"};
constexpr qreal BlackPointOffset = 10.5;
constexpr float SlideshowPeriod = 2.5f;
constexpr float SlideSeconds = 0.5f;

} // namespace

void VIPCarousel::Awake() {
    for (Node*& plate : GeneratedPlates) {
        plate = Host().Require("PlatePattern")->Clone();
        plate->SetName("Plate");
        plate->SetActive(true);
    }
    Host().On(Pointer::Down, this, [this](const PointerEvent& event) { FingerDown(event.position); });
    Host().On(Pointer::Up, this, [this](const PointerEvent&) { FingerUp(); });
}

void VIPCarousel::OnDisable() {
    SlideCoroutine.Stop();
    FingerActive = false;
}

void VIPCarousel::Reset(int platesCount) {
    // A slide still running would go on moving the plates after the index is set back.
    OnDisable();
    PlatesCount = platesCount;
    CurrentPlateIndex = 0;
    for (Node* dot : std::exchange(DuplicatedBlackPoints, {}))
        dot->Destroy();
    for (int index = 0; index < PlatesCount; ++index) {
        Node* dot = DuplicatedBlackPoints.emplace_back(Host().Require("BlackPointPattern")->Clone());
        dot->SetName("Dot");
        dot->SetActive(true);
        HelpUI::SetX(*dot, DotX(index));
    }
    Host().Require("WhitePoint")->BringToFront();
    RegenerateSliderPlates();
    UpdateWhitePointPosition();
}

void VIPCarousel::RegenerateSliderPlates() {
    // With four plates and index 0, the slots show plates 3, 0 and 1.
    for (int slot = 0; slot < 3; ++slot)
        FillPlate(Wrapped(CurrentPlateIndex + slot - 1), *GeneratedPlates[slot]);
    ForcedOffset = 0;
    SlideshowTimer = 0;
    MovePlates(0);
}

void VIPCarousel::FillPlate(int index, const Node& plate) const {
    // The texts are numbered from 2, so index 0 reads the title ending in 2.
    const QString number = QString::number(index + 2);
    plate.Require<Picture>("Picture")->SetSource(CarouselPlates[index]);
    plate.Require<Label>("OfferTitle")->SetText(Localiz::G("VIPSubsriptionOfferTitle" + number));
    plate.Require<Label>("OfferDescription")->SetText(Localiz::G("VIPSubsriptionOfferDescription" + number));
}

void VIPCarousel::MovePlates(qreal offset) const {
    for (int slot = 0; slot < 3; ++slot)
        HelpUI::SetX(*GeneratedPlates[slot], (slot - 1) * PlateWidth() + offset);
}

qreal VIPCarousel::DotX(int index) const {
    // The dots are centred around 0: four stand at -15.75, -5.25, 5.25 and 15.75.
    return BlackPointOffset * (index - (PlatesCount - 1) / 2.0);
}

void VIPCarousel::UpdateWhitePointPosition() const {
    HelpUI::SetX(*Host().Require("WhitePoint"), DotX(CurrentPlateIndex));
}

Routine VIPCarousel::Slide(int offset) {
    CurrentPlateIndex = Wrapped(CurrentPlateIndex + offset);
    const Callback<float> step = [this, offset](float progress) {
        const qreal eased = Ease::OutQuad(progress);
        // The movement starts where the finger left the plates. An offset of 1 ends one width to
        // the left, and 0 brings them back.
        MovePlates(std::lerp(ForcedOffset, -offset * PlateWidth(), eased));
        if (eased > 0.5)
            UpdateWhitePointPosition();
    };
    co_await AnimHelper::Animate(SlideSeconds, step);
    // The centre slot now gets the plate that has just slid in, so putting the nodes back shows no
    // jump.
    RegenerateSliderPlates();
}

void VIPCarousel::Update(float deltaTime) {
    if (FingerActive)
        FollowFinger();
    // The timer advances only when neither a finger nor a slide is active, because the conditions
    // stop at the first true one.
    if (FingerActive || SlideCoroutine.IsRunning() || (SlideshowTimer += deltaTime) <= SlideshowPeriod)
        return;
    // Behind a window it holds still and looks again a turn later.
    if (Stage::Current().IsOnTop(Host()))
        SlideCoroutine = StartRoutine(Slide(1));
    else
        SlideshowTimer = 0;
}

void VIPCarousel::FingerDown(QPointF position) {
    // A press during a slide is ignored until the finger is put down again.
    FingerActive = !SlideCoroutine.IsRunning();
    FingerStartPos = position;
}

void VIPCarousel::FollowFinger() {
    const qreal share = (Stage::Current().PointerPosition().x() - FingerStartPos.x()) / Stage::ReferenceWidth;
    // A pull of up to 1% of the reference width counts as none, so FingerUp treats it as a tap.
    ForcedOffset = std::abs(share) > 0.01 ? PlateWidth() * std::clamp(share, -1.0, 1.0) : 0;
    MovePlates(ForcedOffset);
}

void VIPCarousel::FingerUp() {
    if (!std::exchange(FingerActive, false) || ForcedOffset == 0)
        return;
    const bool farEnough = std::abs(ForcedOffset) / PlateWidth() > 0.3;
    // A pull of -0.4 widths goes to the next plate, 0.4 to the previous one, and 0.2 slides back.
    SlideCoroutine = StartRoutine(Slide(!farEnough ? 0 : ForcedOffset < 0 ? 1 : -1));
    onDragged_();
}

} // namespace fablewick
