// The operations that the book controller hands to its concerns.

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "reader/UIBookInfo.h"
#include "story/BookController.h"
#include "story/packages/BundlesController.h"
#include "story/reading/Reading.h"

namespace fablewick {

// The reference points into reading_ and lives as long as the controller, whichever book is open.
AIReader& BookController::AutoReader() const {
    return reading_->automatic;
}

BookLoadSolver& BookController::Recovery() const {
    return reading_->recovery;
}

UIBookInfo* BookController::GetBookUIC() const {
    return UIC->BookUI;
}

bool BookController::GetLockEscapeHandlerState() const {
    return GetBookUIC() && GetBookUIC()->GetLockEscapeHandlerState();
}

// Chapters.

int BookController::GetActualChapterN(const QString& id) {
    return reading_->chapters.GetActualChapterN(id);
}

int BookController::GetCurrentChapterN() const {
    // The index counts from 0 and the number from 1, so index 0 is chapter 1.
    return reading_->snapshots.CurrentChapterIndex + 1;
}

void BookController::IncCurrentChapter() {
    reading_->chapters.IncCurrentChapter();
}

void BookController::EndCurrentChapter() {
    // Runs inside Advance, like a tap, so the chapter's end and its reward reach the disk
    // together.
    reading_->Advance([this] { reading_->chapters.End(false); });
}

void BookController::FinishCurrentChapter() {
    reading_->chapters.FinishCurrentChapter();
}

void BookController::FinishBook() {
    reading_->chapters.FinishBook();
}

QString BookController::GetEntryPoint() const {
    // Always index 0, whatever chapter is current: FinishIntroMode needs it for a story that has
    // no resume point. ResumeFrom asks BC directly with the snapshot's index.
    return BC->GetChapterEntryPoint(0);
}

QString BookController::GetIntroLocation() {
    return BC->GetIntroLocation();
}

// Snapshots and balances.

std::shared_ptr<BookLoadData> BookController::GetBookLoadData() const {
    // The live record is shared, not copied: a change made through this pointer, as in
    // SaveCustomizationChoicee, changes the reading's own data.
    return reading_->snapshots.LoadData;
}

std::shared_ptr<const StorySnapshot> BookController::GetLastPointSnapshot() const {
    // Null both before the first opening and when the book has no such snapshot yet;
    // OpenAtSavedPoint takes null as the sign to begin with the intro.
    return GetBookLoadData() ? GetBookLoadData()->GetSnapshot(ESnapshotType::LastDialogPhrase) : nullptr;
}

void BookController::AIReaderLoadSnapshot(const StorySnapshot& snapshot) {
    // Instructions are reset before the snapshot replaces the state they belonged to, and ResumeAt
    // comes last because it plays on from the restored variables.
    reading_->instructions.Reset();
    reading_->snapshots.LoadSnapshot(snapshot);
    GetBookUIC()->SkipChangeLocationWaitingWithDelay();
    reading_->dispatch.ResumeAt(snapshot.EntryObjectID);
}

void BookController::ResaveSnapshotAfterPurchase() {
    Snapshots& place = reading_->snapshots;
    // Without a walk in progress and a current record there is no place to save, so a purchase
    // made elsewhere leaves the snapshot alone.
    if (!WasOpenedInThisSession || !place.IsWalking() || !place.IsRecordCurrent())
        return;
    OwnDebug::Log("ResaveSnapshotAfterPurchase");
    place.SaveSnapshot(ESnapshotType::LastDialogPhrase);
}

void BookController::UpdateCurrenciesValues() {
    if (!reading_->snapshots.IsAttached() || !GetBookUIC())
        return;
    std::vector<int> values;
    // The screen receives bare numbers, so a value is known only by its position, which follows
    // CurrencyVariables. Changing that order changes which counter shows what.
    for (const QString& variable : reading_->snapshots.CurrencyVariables)
        values.push_back(FlowPlayer->GetVariableValueByName(variable));
    UIC->SetCurrenciesValue(values);
    GetBookUIC()->UpdateKarmaState();
}

void BookController::SyncCurrenciesValues() {
    if (!reading_->snapshots.IsAttached())
        return;
    // The wallet's balances must enter the story's variables first, because UpdateCurrenciesValues
    // reads the variables and not the wallet.
    FlowPlayer->SetPremiumVars(GC.DataC->GetSafeCurrencies());
    UpdateCurrenciesValues();
}

std::map<QString, int> BookController::GetCurrenciesSnapshot() const {
    std::map<QString, int> values;
    // Keyed by variable name, so unlike the list for the screen it does not depend on the order of
    // CurrencyVariables.
    for (const QString& variable : reading_->snapshots.CurrencyVariables)
        values[variable] = FlowPlayer->GetVariableValueByName(variable);
    return values;
}

int BookController::GetPremCurrencyValue(bool diamond) const {
    // This is the story's copy of the balance; it follows a change in the wallet only after
    // SyncCurrenciesValues.
    return FlowPlayer->GetVariableValueByName(diamond ? DiamondsVariable : KeysVariable);
}

// The hero.

QString BookController::GetPlayerName() const {
    return reading_->snapshots.PlayerName;
}

void BookController::SavePlayerName(const QString& name) {
    // Writes the record and the reading's copy together, so they cannot differ. LoadData must
    // exist. UpdatePlayerName goes the other way and refreshes the copy from the record.
    reading_->snapshots.PlayerName = GetBookLoadData()->PlayerName = name;
}

void BookController::UpdatePlayerName() {
    reading_->snapshots.PlayerName = GetBookLoadData()->PlayerName;
}

void BookController::SaveCustomizationChoicee(int hair, int clothes, int race, int gender) {
    // Only the record changes here; the screen takes the new look when ShowSavedLook runs.
    BookLoadData& book = *GetBookLoadData();
    book.PlayerHairChoice = hair;
    book.PlayerClothesChoice = clothes;
    book.PlayerRaceChoice = race;
    book.PlayerGenderChoice = gender;
}

bool BookController::IsDifferentGenderActive() const {
    return BC->Meta.MainHeroHasDifferentGenders;
}

bool BookController::IsChooseRacesActive() const {
    return !BC->Meta.RacesList.empty();
}

std::vector<QString> BookController::GetRacesList() const {
    // A copy, so that the insertion and the swap leave the book's metadata as it is.
    std::vector<QString> races = BC->Meta.RacesList;
    races.insert(races.begin(), QString());
    // Moves this race to the front when it comes second in the metadata. A list of X, Black, Y
    // becomes empty, X, Black, Y and then empty, Black, X, Y. If it is alone it is already first,
    // and from third place on it is not moved.
    if (races.size() > 2 && races[2] == u"Black")
        std::swap(races[1], races[2]);
    return races;
}

QString BookController::GetMainPersonID() const {
    const QString& standIn = reading_->snapshots.CurrentOverridedMainID;
    return standIn.isEmpty() ? "Main" : standIn;
}

// Choices and the wardrobe.

std::shared_ptr<const DialogChoice> BookController::CurrentChoice() const {
    return reading_->choices.CurrentChoice;
}

void BookController::ChooseChoiceEntryHandler(int id, bool fromPremiumPurchase) {
    reading_->choices.Choose(id, fromPremiumPurchase);
}

void BookController::ReloadChoiceIfItsActive() {
    // Callers may ask at any time; until a book has been opened in this session there is no choice
    // to rebuild.
    if (!WasOpenedInThisSession)
        return;
    OwnDebug::Log("ReloadChoiceIfItsActive");
    reading_->choices.Reload();
}

void BookController::NullCurrentChoice() {
    reading_->choices.Dismiss();
}

bool BookController::CheckPremiumChoiceIsSaved(const QString& rootId, int id) const {
    return reading_->choices.CheckPremiumChoiceIsSaved(rootId, id);
}

float BookController::GetPremiumChoiceMuplitplier() const {
    const auto& catalogue = GC.ServerM->JSONData;
    // A missing catalogue, zero or a negative multiplier counts as 1, so prices stay unchanged
    // instead of dropping to nothing: 0 gives 1, while 1.5 is used as it is.
    return catalogue && catalogue->PremiumChoicesCostMultiplier > 0 ? catalogue->PremiumChoicesCostMultiplier
                                                                    : 1;
}

int BookController::MupltiplyPremiumChoice(int count) const {
    return StoryScript::MultiplyPremium(count, GetPremiumChoiceMuplitplier());
}

void BookController::WardrobeAcceptHandler(int choiceN) {
    reading_->wardrobe.Accept(choiceN);
}

bool BookController::IsWardrobeActive() const {
    return reading_->wardrobe.IsActive();
}

// Music and ambience.

void BookController::UpdateSoundStatesFromSettings(bool soundsEnabled, bool musicEnabled) {
    reading_->audio.UpdateSoundStatesFromSettings(soundsEnabled, musicEnabled);
}

void BookController::SwitchSoundsStateBecauseOfAd(bool audioState) {
    const SettingsData& settings = GC.DataC->Data.Settings;
    // An ad can only silence. When the sound returns, the player's settings still decide: with
    // music switched off, true brings back the sounds alone.
    UpdateSoundStatesFromSettings(audioState && settings.SoundIsEnable, audioState && settings.MusicIsEnable);
}

void BookController::PauseSoundsAndMusic() {
    reading_->audio.PauseSoundsAndMusic();
}

void BookController::ContinueSoundsAndMusic() {
    reading_->audio.ContinueSoundsAndMusic();
}

void BookController::StopSoundsAndMusic() {
    reading_->audio.StopSoundsAndMusic();
}

// Book offers.

void BookController::ActivateOffer(const QString& offerId, bool isNew) {
    reading_->offers.ActivateOffer(offerId, isNew);
}

void BookController::InitializeOfferPurchase() {
    reading_->offers.InitializeOfferPurchase();
}

void BookController::OfferSuccessPurchaseHandler(const BOfferGameData& offer, int timer) {
    // Unlike ResaveSnapshotAfterPurchase, this does not ask for an open book, since a purchase may
    // finish after its book was closed.
    reading_->offers.Grant(offer, timer);
}

void BookController::ApplyOfferResourcesThroughSLController(const BOfferGameData& offer) {
    reading_->offers.ApplyToSavedProgress(offer);
}

} // namespace fablewick
