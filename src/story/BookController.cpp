#include "story/BookController.h"
#include "story/AIReader.h"

namespace fablewick {
struct BookController::Concerns {
    AIReader reader;
};
BookController::BookController(GameController& gc) : GC(gc), concerns_(new Concerns{{*this, false, false}}) {
    (void)GC;
}
BookController::~BookController() = default;
AIReader& BookController::AutoReader() const {
    return concerns_->reader;
}
void BookController::Init() {}
void BookController::OpenBook(const QString&, bool) {}
void BookController::Continue() {}
void BookController::CloseBook(bool) {}
void BookController::ClearLastBook() {}
void BookController::RestartAStory() {}
void BookController::StartNewGameHandler() {}
void BookController::OpenShop(bool) {}
void BookController::OpenVIP() {}
int BookController::GetActualChapterN(const QString&) {
    return {};
}
int BookController::GetCurrentChapterN() const {
    return {};
}
void BookController::IncCurrentChapter() {}
void BookController::EndCurrentChapter() {}
void BookController::FinishCurrentChapter() {}
void BookController::FinishBook() {}
QString BookController::GetEntryPoint() const {
    return {};
}
void BookController::FinishIntroMode() {}
QString BookController::GetIntroLocation() {
    return {};
}
bool BookController::IsFDPActive() const {
    return {};
}
std::shared_ptr<const StorySnapshot> BookController::GetLastPointSnapshot() const {
    return {};
}
void BookController::AIReaderLoadSnapshot(const StorySnapshot&) {}
void BookController::ResaveSnapshotAfterPurchase() {}
void BookController::UpdateCurrenciesValues() {}
void BookController::SyncCurrenciesValues() {}
std::map<QString, int> BookController::GetCurrenciesSnapshot() const {
    return {};
}
int BookController::GetPremCurrencyValue(bool) const {
    return {};
}
std::shared_ptr<BookLoadData> BookController::GetBookLoadData() const {
    return {};
}
UIBookInfo* BookController::GetBookUIC() const {
    return {};
}
bool BookController::GetLockEscapeHandlerState() const {
    return {};
}
QString BookController::GetPlayerName() const {
    return {};
}
void BookController::SavePlayerName(const QString&) {}
void BookController::UpdatePlayerName() {}
void BookController::SaveCustomizationChoicee(int, int, int, int) {}
bool BookController::IsDifferentGenderActive() const {
    return {};
}
bool BookController::IsChooseRacesActive() const {
    return {};
}
std::vector<QString> BookController::GetRacesList() const {
    return {};
}
QString BookController::GetMainPersonID() const {
    return {};
}
std::shared_ptr<const DialogChoice> BookController::CurrentChoice() const {
    return {};
}
void BookController::ChooseChoiceEntryHandler(int, bool) {}
void BookController::ReloadChoiceIfItsActive() {}
void BookController::NullCurrentChoice() {}
bool BookController::CheckPremiumChoiceIsSaved(const QString&, int) const {
    return {};
}
float BookController::GetPremiumChoiceMuplitplier() const {
    return {};
}
int BookController::MupltiplyPremiumChoice(int) const {
    return {};
}
void BookController::UpdateSoundStatesFromSettings(bool, bool) {}
void BookController::SwitchSoundsStateBecauseOfAd(bool) {}
void BookController::PauseSoundsAndMusic() {}
void BookController::ContinueSoundsAndMusic() {}
void BookController::StopSoundsAndMusic() {}
void BookController::WardrobeAcceptHandler(int) {}
bool BookController::IsWardrobeActive() const {
    return {};
}
void BookController::ActivateOffer(const QString&, bool) {}
void BookController::DeactivateActiveOffer(const QString&) {}
void BookController::CloseOfferDuringInvisibleMode() {}
void BookController::InitializeOfferPurchase() {}
void BookController::OfferSuccessPurchaseHandler(const BOfferGameData&, int) {}
void BookController::ApplyOfferResourcesThroughSLController(const BOfferGameData&) {}
void BookController::Update(float) {}
} // namespace fablewick
