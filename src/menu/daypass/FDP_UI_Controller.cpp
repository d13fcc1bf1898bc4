#include "menu/daypass/FDP_UI_Controller.h"
namespace fablewick {

void FDP_UI_Controller::Init(EngagementController&) {}
void FDP_UI_Controller::OpenWelcomeFDPWindow(const Sprite&, const QString&) {}
void FDP_UI_Controller::CloseWelcomeFDPWindow() {}
Node* FDP_UI_Controller::CreateFDPEndChapterWindow(Node&) {
    return {};
}
void FDP_UI_Controller::DestroyFDPEndChapterWindow() {}
void FDP_UI_Controller::ClearFDPBookCoversListInMainMenu() {}
void FDP_UI_Controller::RegisterFDPBookCoverInMainMenu(Node&) {}
void FDP_UI_Controller::HideFDPBookCoverInMainMenu() {}
void FDP_UI_Controller::RegisterTimer(const FDP_UITimer&) {}
void FDP_UI_Controller::Update(float) {}
} // namespace fablewick
