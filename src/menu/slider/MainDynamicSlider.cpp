/*
 * Runs an endless carousel with three live plates. Launch builds them from a fresh Promotion.
 * Slide moves all three, and when it ends the plate that went out of view is destroyed and a new
 * one is made on the other side. Update starts slides by timer and follows a drag, while pointer
 * events come in through a component on the root node. ForcedOffset hands the drag over to Slide,
 * which goes on from there.
 */
#include "menu/slider/MainDynamicSlider.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/sound/SoundC.h"
#include "core/widgets/AnimHelper.h"
#include "menu/slider/Promotion.h"
#include "platform/Platform.h"
#include "platform/scene/ScrollArea.h"

namespace fablewick {
namespace {

// Counted from the end of the last slide, so with the slide itself a plate turns about every 3
// seconds.
constexpr float SlideshowSeconds = 2.5f;
constexpr float SlideSeconds = 0.5f;
constexpr qreal BlackPointOffset = 10.5;
/// Of the screen's width: a shorter drag does not move the plates.
constexpr qreal DeadZone = 0.01;
/// Of a plate's width: a longer drag turns to the next plate.
constexpr qreal TurningDrag = 0.1;
/// For so long after a drag a tap is ignored, and a press during a slide still counts as a tap.
constexpr float TapSeconds = 0.2f;

/// Hands the pointer to the slider, and keeps the menu from scrolling under it meanwhile.
class AssignDynamicSliderEvents2 : public NodeComponent {
public:
    explicit AssignDynamicSliderEvents2(MainDynamicSlider& slider) : SliderC(slider) {}

private:
    void Awake() override {
        Host().On(Pointer::Down, this, [this](const PointerEvent&) {
            HoldScrolling();
            SliderC.FingerDown();
        });
        Host().On(Pointer::Up, this, [this](const PointerEvent&) {
            SliderC.FingerUp();
            ReleaseScrolling();
        });
        Host().On(Pointer::Exit, this, [this](const PointerEvent&) { ReleaseScrolling(); });
        Host().OnClick(this, [this] { SliderC.FingerClick(); });
    }

    void HoldScrolling() {
        for (Node* node = &Host(); node && !m_parentScrollRect; node = node->Parent())
            m_parentScrollRect = qobject_cast<ScrollArea*>(node);
        if (m_parentScrollRect)
            m_parentScrollRect->SetScrollable(false);
    }

    // Up and Exit can both follow one press, so the pointer is emptied and the second call does
    // nothing.
    void ReleaseScrolling() {
        if (m_parentScrollRect)
            std::exchange(m_parentScrollRect, nullptr)->SetScrollable(true);
    }

    MainDynamicSlider& SliderC;
    ScrollArea* m_parentScrollRect = nullptr;
};

} // namespace

MainDynamicSlider::MainDynamicSlider(GameController& gc) : GC(gc) {}

MainDynamicSlider::~MainDynamicSlider() = default;

void MainDynamicSlider::Attach(Node& root) {
    RootGO = GC.platform.stage.Instantiate("SliderPlates", root);
    RootGO->AddComponent<AssignDynamicSliderEvents2>(*this);
    PlatePattern = RootGO->Require("PlatePattern");
    WhitePointTF = RootGO->Require("WhitePoint");
    BlackPointPatternTF = RootGO->Require("BlackPointPattern");
}

void MainDynamicSlider::Launch() {
    if (!RootGO)
        return;
    // Stopped before the plates are destroyed, as its steps would go on moving them.
    SlideCoroutine.Stop();
    FingerActive = false;
    CurrentPlateIndex = 0;
    ForcedOffset = 0;
    SlideshowTimer = 0;
    for (auto* nodes : {&GeneratedPlates, &DuplicatedBlackPoints}) {
        for (Node* node : std::exchange(*nodes, {}))
            node->Destroy();
    }

    promotion_ = std::make_unique<Promotion>(GC);
    IsActive = PlatesCount() > 0;
    RootGO->SetActive(IsActive);
    if (!IsActive)
        return;
    // With a single plate all three show index 0, and SlideShowActive keeps them still.
    GeneratedPlates = {MakePlate(-1), MakePlate(0), MakePlate(+1)};
    MovePlates(0);
    for (int i = 0; i < PlatesCount(); ++i) {
        Node* point = DuplicatedBlackPoints.emplace_back(BlackPointPatternTF->Clone());
        point->SetSiblingIndex(BlackPointPatternTF->SiblingIndex());
        point->SetAnchoredPosition(PointPosition(i));
        point->SetActive(true);
    }
    WhitePointTF->SetAnchoredPosition(PointPosition(0));
}

int MainDynamicSlider::PlatesCount() const {
    return promotion_ ? promotion_->PlatesCount() : 0;
}

qreal MainDynamicSlider::GetPlateWidth() const {
    return PlatePattern->Width();
}

// Adding the count keeps the remainder from going negative: with 4 plates, one back from 0 gives
// (0 - 1 + 4) % 4 = 3. The count must not be 0, which Launch rules out before it makes plates.
int MainDynamicSlider::IndexBeside(int offset) const {
    return (CurrentPlateIndex + offset + PlatesCount()) % PlatesCount();
}

// Centres the row on 0: four points stand at -15.75, -5.25, 5.25 and 15.75.
QPointF MainDynamicSlider::PointPosition(int index) const {
    return {BlackPointOffset * (index - (PlatesCount() - 1) / 2.0), 0};
}

Node* MainDynamicSlider::MakePlate(int offset) {
    Node* plate = PlatePattern->Clone();
    plate->SetName(Format("Plate{0}", IndexBeside(offset)));
    plate->SetSiblingIndex(0);
    promotion_->FillPlate(IndexBeside(offset), *plate, offset == 0);
    plate->SetActive(true);
    return plate;
}

// At width 300 and shift 30 the plates stand at -270, 30 and 330.
void MainDynamicSlider::MovePlates(qreal shift) {
    for (int place = -1; Node * plate : GeneratedPlates)
        plate->SetAnchoredPosition({GetPlateWidth() * place++ + shift, 0});
}

// CurrentPlateIndex must already be the new one, since MakePlate counts from it: going forward
// from index 1 of four, plates 0, 1, 2 become 1, 2, 3. An offset of 0 keeps the plates and only
// puts them in place.
void MainDynamicSlider::RegenerateSliderPlates(int LastPerfomedOffset) {
    if (LastPerfomedOffset > 0) {
        GeneratedPlates[0]->Destroy();
        GeneratedPlates = {GeneratedPlates[1], GeneratedPlates[2], MakePlate(+1)};
    } else if (LastPerfomedOffset < 0) {
        GeneratedPlates[2]->Destroy();
        GeneratedPlates = {MakePlate(-1), GeneratedPlates[0], GeneratedPlates[1]};
    }
    MovePlates(0);
}

void MainDynamicSlider::Slide(int offset) {
    CurrentPlateIndex = IndexBeside(offset);
    // Turning forward moves the plates left, so +1 aims at minus one width. Starting at
    // ForcedOffset avoids a jump: a drag let go at -60 with width 300 slides from -60 to -300.
    const auto move = [this, from = ForcedOffset, to = -offset * GetPlateWidth()](float progress) {
        const qreal eased = Ease::OutQuad(progress);
        MovePlates(std::lerp(from, to, eased));
        if (eased > 0.5)
            WhitePointTF->SetAnchoredPosition(PointPosition(CurrentPlateIndex));
    };
    SlideCoroutine = StartRoutine(AnimHelper::PlanAnimCombination({{move, 0, SlideSeconds}}, [this, offset] {
        RegenerateSliderPlates(offset);
        ForcedOffset = 0;
        SlideshowTimer = 0;
    }));
}

void MainDynamicSlider::Update(float deltaTime) {
    // Behind a screen that covers the menu it waits, as turns that nobody sees would still be drawn.
    if (!IsActive || !RootGO->IsSeen())
        return;
    BlockSlideHappenedTimer = std::max(BlockSlideHappenedTimer - deltaTime, 0.f);
    AfterSlideTimer = std::max(AfterSlideTimer - deltaTime, 0.f);
    if (SlideShowActive() && !FingerActive && !SlideCoroutine.IsRunning()) {
        SlideshowTimer += deltaTime;
        // Behind a window it holds still and looks again a turn later.
        if (SlideshowTimer > SlideshowSeconds) {
            if (GC.platform.stage.IsOnTop(*RootGO))
                Slide(+1);
            else
                SlideshowTimer = 0;
        }
    }
    FingerCheck();
}

// A press during a slide starts no drag; it is remembered, and the timer running down from 1 tells
// FingerClick how long it lasted.
void MainDynamicSlider::FingerDown() {
    if (!SlideShowActive())
        return;
    BlockSlideHappened = SlideCoroutine.IsRunning();
    BlockSlideHappenedTimer = 1;
    FingerActive = !BlockSlideHappened;
    FingerStartPos = FingerLastPos = GC.platform.stage.PointerPosition();
}

void MainDynamicSlider::FingerCheck() {
    if (!FingerActive)
        return;
    const QPointF pointer = GC.platform.stage.PointerPosition();
    if (pointer == FingerLastPos)
        return;
    FingerLastPos = pointer;
    const qreal share = (FingerLastPos.x() - FingerStartPos.x()) / Stage::ReferenceWidth;
    // A drag over a quarter of the screen moves the plates by a quarter of a plate. Inside the
    // dead zone the offset is exactly 0, which FingerUp takes as no drag.
    ForcedOffset = std::abs(share) > DeadZone ? GetPlateWidth() * std::clamp(share, -1.0, 1.0) : 0;
    MovePlates(ForcedOffset);
}

void MainDynamicSlider::FingerUp() {
    OwnDebug::Log("FingerUp");
    if (!std::exchange(FingerActive, false) || ForcedOffset == 0)
        return;
    const bool turns = std::abs(ForcedOffset) / GetPlateWidth() > TurningDrag;
    // At width 300 a drag to -45 is 0.15 of it and turns forward, while -24 is 0.08 and slides
    // back to rest.
    Slide(!turns ? 0 : ForcedOffset < 0 ? +1 : -1);
    AfterSlideTimer = TapSeconds;
}

void MainDynamicSlider::FingerClick() {
    // Ignores the click that ends a drag. After a press during a slide the timer must still be at
    // 0.8 or more, so only a release within 0.2 seconds opens the plate.
    if (AfterSlideTimer > 0 ||
        (std::exchange(BlockSlideHappened, false) && BlockSlideHappenedTimer < 1 - TapSeconds))
        return;
    OwnDebug::Log("FingerClick");
    SoundC::Play(GameSoundE::M_DefaultClick);
    promotion_->Open(CurrentPlateIndex);
}

} // namespace fablewick
