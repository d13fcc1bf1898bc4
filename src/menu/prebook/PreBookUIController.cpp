#include "menu/prebook/PreBookUIController.h"
namespace fablewick {

void PreBookUIController::Init() {}
void PreBookUIController::Adapt(float) {}
void PreBookUIController::Open(const QString&, bool) {}
void PreBookUIController::Close() {}
void PreBookUIController::CloseByCode() {}
void PreBookUIController::Reload() {}
void PreBookUIController::PlayHandler() {}
void PreBookUIController::ContinueHandler(bool) {}
void PreBookUIController::RestartBook() {}
void PreBookUIController::UnlockForDiamondsHandler() {}
void PreBookUIController::GetAccessHandler() {}
void PreBookUIController::LoadNextChapter(bool) {}
void PreBookUIController::LoadBook(bool, float) {}
void PreBookUIController::DownloadErrorHandler(const QString&) {}
void PreBookUIController::OpenOfferWindowFromSlider(const QString&) {}
bool PreBookUIController::IsFDPActive(const QString&) const {
    return {};
}
} // namespace fablewick
