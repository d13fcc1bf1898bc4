#pragma once

#include "platform/loop/Component.h"

#include <QPointF>

namespace fablewick {

class GameController;
class Node;
class Promotion;

/// The carousel at the top of the main menu. Its plates advance by themselves and follow the finger.
class MainDynamicSlider : public Component {
public:
    explicit MainDynamicSlider(GameController& gc);
    ~MainDynamicSlider() override;

    /// Takes its place on the main screen. Until then Launch does nothing.
    void Attach(Node& root);
    /// Chooses what to promote, and starts again at the first plate.
    void Launch();
    void Stop() { IsActive = false; }

    void FingerDown();
    void FingerUp();
    void FingerClick();
    void FingerCheck();
    /// To a neighbouring plate by -1 or +1, or back to rest by 0.
    void Slide(int offset);
    qreal GetPlateWidth() const;

protected:
    void Update(float deltaTime) override;

private:
    int PlatesCount() const;
    bool SlideShowActive() const { return PlatesCount() > 1; }
    int IndexBeside(int offset) const;
    Node* MakePlate(int offset);
    void RegenerateSliderPlates(int LastPerfomedOffset);
    void MovePlates(qreal shift);
    QPointF PointPosition(int index) const;

    GameController& GC;
    std::unique_ptr<Promotion> promotion_;
    Node* RootGO = nullptr;
    Node* PlatePattern = nullptr;
    Node* WhitePointTF = nullptr;
    Node* BlackPointPatternTF = nullptr;
    /// The previous, the current and the next plate.
    std::vector<Node*> GeneratedPlates;
    std::vector<Node*> DuplicatedBlackPoints;

    bool IsActive = false;
    int CurrentPlateIndex = 0;
    float SlideshowTimer = 0;
    RoutineHandle SlideCoroutine;

    bool FingerActive = false;
    QPointF FingerStartPos;
    QPointF FingerLastPos;
    qreal ForcedOffset = 0;
    float AfterSlideTimer = 0;
    bool BlockSlideHappened = false;
    float BlockSlideHappenedTimer = 0;
};

} // namespace fablewick
