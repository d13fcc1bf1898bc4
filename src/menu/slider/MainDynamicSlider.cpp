#include "menu/slider/MainDynamicSlider.h"
namespace fablewick {
class Promotion {};
MainDynamicSlider::MainDynamicSlider(GameController& gc) : GC(gc) {}
MainDynamicSlider::~MainDynamicSlider() = default;
void MainDynamicSlider::Attach(Node&) {}
void MainDynamicSlider::Launch() {}
void MainDynamicSlider::FingerDown() {}
void MainDynamicSlider::FingerUp() {}
void MainDynamicSlider::FingerClick() {}
void MainDynamicSlider::FingerCheck() {}
void MainDynamicSlider::Slide(int) {}
qreal MainDynamicSlider::GetPlateWidth() const {
    return {};
}
void MainDynamicSlider::Update(float) {}
} // namespace fablewick
