#pragma once

#include "platform/scene/Node.h"

#include <array>

namespace fablewick {

/// The benefits of VIP, one plate at a time. It slides on by itself, and follows a finger.
class VIPCarousel : public NodeComponent {
public:
    /// The action runs after each drag.
    explicit VIPCarousel(Action onDragged) : onDragged_(std::move(onDragged)) {}

    /// Starts again from the first plate.
    void Reset(int platesCount);

protected:
    void Awake() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

private:
    void RegenerateSliderPlates();
    void FillPlate(int index, const Node& plate) const;
    void MovePlates(qreal offset) const;
    qreal DotX(int index) const;
    void UpdateWhitePointPosition() const;
    int Wrapped(int index) const { return (index + PlatesCount) % PlatesCount; }
    qreal PlateWidth() const { return GeneratedPlates[0]->Width(); }

    /// By one plate either way, or back into place with 0.
    Routine Slide(int offset);
    void FingerDown(QPointF position);
    void FollowFinger();
    void FingerUp();

    Action onDragged_;
    /// The previous, the current and the next.
    std::array<Node*, 3> GeneratedPlates{};
    std::vector<Node*> DuplicatedBlackPoints;
    int PlatesCount = 1;
    int CurrentPlateIndex = 0;
    float SlideshowTimer = 0;
    RoutineHandle SlideCoroutine;
    bool FingerActive = false;
    QPointF FingerStartPos;
    /// How far the finger has pulled the plates.
    qreal ForcedOffset = 0;
};

} // namespace fablewick
