#include "menu/dates/DatingsController.h"
namespace fablewick {
DatingsController::DatingsController(GameController& gc) : GC(gc) {}
DatingsController::~DatingsController() = default;
void DatingsController::Init(const ServerDatesConfig&) {}
Node* DatingsController::InstantiateDatingsBlock(Node&) {
    return {};
}
void DatingsController::OpenDatePage(const QString&) {}
bool DatingsController::CloseDatePage() {
    return {};
}
void DatingsController::UnlockDatings() {
    (void)GC;
}
} // namespace fablewick
