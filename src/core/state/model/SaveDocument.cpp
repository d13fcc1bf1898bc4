#include "core/state/model/SaveDocument.h"

#include "core/log/OwnDebug.h"
#include "platform/json/Json.h"

namespace fablewick {

namespace {

void AddMissingRecords(SaveLoadData& state, const Json::Value& document, const DocumentContext& context) {
    const auto lacks = [&](const char* record) { return Json::Member(document, record).is_null(); };
    const SaveLoadData fresh = FirstLaunchState(context.foreignLanguage);
    if (lacks("Settings"))
        state.Settings = fresh.Settings;
    if (lacks("Currencies"))
        state.Currencies = context.startBalances;
    if (lacks("Stats"))
        state.Stats = fresh.Stats;
    if (lacks("AdData"))
        state.AdData = fresh.AdData;
    if (lacks("ABTestsData"))
        state.ABTestsData = context.groupsOfAnOldPlayer();
    if (lacks("CalendarData"))
        state.CalendarData.ItsNotFirstSession = true;
    if (lacks("Social_Data")) {
        state.Social_Data.firstEntryMade = true;
        state.Social_Data.userData.oldPlayer = true;
    }
    // The remaining records are constructed with their first-launch values.
}

/// So that nobody has to doubt the state afterwards.
void Mend(SaveLoadData& state) {
    state.Currencies.Diamonds = Balances::Bounded(state.Currencies.Diamonds);
    state.Currencies.Keys = Balances::Bounded(state.Currencies.Keys);
    state.HOM_Data.OpenShopTimes.resize(3);
    state.HOM_Data.StartOfferData.IsStartOfferChecked.resize(3);
    std::erase(state.Books, nullptr);
    for (const auto& book : state.Books) {
        std::erase(book->Snapshots, nullptr);
        std::erase_if(book->SnapshotsByChapters, [](const auto& entry) { return !entry.second; });
    }
}

/// Packages that were fetched for Russian may lack the texts of the other languages.
void LeaveRussian(SaveLoadData& state) {
    OwnDebug::Log("!!! SET ENGLISH FLAG");
    state.Stats.EnglishLanguage = true;
    for (const auto& book : state.Books)
        book->ClearAssetsGridAndDonloadedChapterInfo();
}

} // namespace

SaveLoadData FirstLaunchState(bool foreignLanguage) {
    SaveLoadData state;
    state.IsTutorialActive = "";
    state.Settings = {.SoundIsEnable = true, .MusicIsEnable = true, .TesterModeDBGState = true};
    state.Stats.PlayerHasntStartedFirstStory = true;
    state.Stats.BookLoadSolverExistAtFirstInstall = true;
    state.Stats.UserHasReadVIPChanges = true;
    state.Stats.UserNewForHardOffers = true;
    state.Stats.UserNewForHardOffers_CC = true;
    state.Stats.EnglishLanguage = foreignLanguage;
    state.AdData.GetDiamonds_DayEnd = -1;
    return state;
}

Result<SaveLoadData> ReadSaveDocument(QByteArrayView document, const DocumentContext& context) {
    const auto tree = Json::Parse(document);
    if (!tree)
        return tree.Failure();
    if (Json::Member(*tree, "KeysData").is_null())
        return Error{"The document is no saved state"};
    auto state = Json::FromValue<SaveLoadData>(*tree);
    if (!state)
        return state;

    AddMissingRecords(*state, *tree, context);
    Mend(*state);
    if (context.foreignLanguage && !state->Stats.EnglishLanguage)
        LeaveRussian(*state);
    return state;
}

QByteArray WriteSaveDocument(const SaveLoadData& state) {
    return Json::Write(state, {.nullStrings = true});
}

QByteArray SaveDocumentWriter::Write(const SaveLoadData& state) {
    // Room for what a line adds, so that the text is never copied to grow. The document before the last
    // one is no longer stored once the last one is, and lends its memory, which is already in use.
    QByteArray buffer = older_.isDetached() ? std::exchange(older_, {}) : QByteArray();
    Json::Writer writer({.nullStrings = true}, last_.size() + last_.size() / 16 + 4096, std::move(buffer),
                        snapshots_);
    QByteArray document = Json::Write(writer, state);
    snapshots_.Sweep();
    older_ = std::exchange(last_, document);
    return document;
}

QString Crypt(QString text, int key) {
    // Visible ASCII turns within itself, further at each place, so the result survives any messenger.
    constexpr int First = '!';
    constexpr int Count = '~' - First + 1;
    int shift = 0;
    for (QChar& character : text) {
        shift = (shift + key % Count + Count) % Count;
        if (const int place = character.unicode() - First; place >= 0 && place < Count)
            character = QChar(First + (place + shift) % Count);
    }
    return text;
}

} // namespace fablewick
