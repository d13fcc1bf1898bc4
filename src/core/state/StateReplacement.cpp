/*
 * Puts another state in place of the player's present one and brings the running modules in line
 * with it. The reset, the paste and the cloud copy all end in Adopt, which overwrites Data in
 * place and saves once. Pasted and cloud documents must pass ReadDocument first, and one that
 * fails leaves the present state untouched. The outgoing state must still be in Data when Adopt
 * starts, because parts of it are carried over.
 */
#include "core/state/SaveLoadSystem.h"

#include "core/GameController.h"
#include "core/analytics/AB_Controller.h"
#include "core/log/OwnDebug.h"
#include "core/net/ServerManager.h"
#include "core/sound/SoundController.h"
#include "core/state/model/SaveDocument.h"
#include "core/texts/Localiz.h"
#include "menu/MenuUIController.h"
#include "platform/Platform.h"
#include "platform/json/Json.h"
#include "story/BookController.h"

namespace fablewick {

// The three ways in which one state takes another's place: the tester's reset, the clipboard and the cloud.

namespace {

constexpr double SecondsBeforePasteResult = 10;

/// The direction is 1 on the way out and -1 on the way in.
QString ScrambledIfAsked(const GameController& GC, const QString& text, int direction) {
    // Both builds must agree on this setting and on the key, or the pasted text does not
    // unscramble into a readable document.
    if (!GC.ServerM->JSONData->iOSMoveToAnotherBuildCryptEnabled)
        return text;
    // The bound keeps the negation within int: -2147483648 has no positive counterpart, so it
    // becomes -2147483647 in both directions.
    return Crypt(text, direction * std::max(GC.platform.settings.Integer("transfer.key"), -INT_MAX));
}

} // namespace

void SaveLoadSystem::Adopt(SaveLoadData state) {
    // Listeners of stateReplaced may save on their own; put off until the end, no such save can
    // write a half-replaced state.
    SaveTogether([&] {
        // These come from this run's catalogue, not from the player.
        state.Social_Data.iosEnabled = Data.Social_Data.iosEnabled;
        state.Social_Data.androidEnabled = Data.Social_Data.androidEnabled;
        state.Social_Data.rewardData = Data.Social_Data.rewardData;
        // Needs both the outgoing and the incoming record, so it has to come before Data is
        // overwritten.
        KeepRewardsTaken(state.Social_Data, Data.Social_Data);
        Data = std::move(state);
        Keys = Data.Currencies.Keys;
        Diamonds = Data.Currencies.Diamonds;

        GC.ABC->LoadUserData(Data.ABTestsData);
        GC.SoundC->UpdateSoundStatesFromSettings(Data.Settings.SoundIsEnable);
        GC.BookC->UpdateSoundStatesFromSettings(Data.Settings.SoundIsEnable, Data.Settings.MusicIsEnable);
        emit stateReplaced();

        // Diamonds come first in this call; both are ints, so swapped arguments would compile.
        SetCurrencies(Diamonds, Keys);
        GC.BookC->SyncCurrenciesValues();
        GC.MenuUI->UpdateTopBlockCurrencies();
        GC.MenuUI->ReloadGenresList();
    });
}

void SaveLoadSystem::ResetProgress() {
    const SaveLoadData before = Data;
    FirstLoad(true);
    OwnDebug::Log("ab tests saved: " + Json::Write(before.ABTestsData));

    // Puts the old state back, because Adopt reads Data as the outgoing one. From here on,
    // whatever is not copied from `before` keeps its first-launch value, so a new field that must
    // survive a reset needs its own line below.
    SaveLoadData state = std::exchange(Data, before);
    state.VIPSubscriptionState = before.VIPSubscriptionState;
    // Adopt sets the live balances from this record, so it has to hold the ones that FirstLoad
    // left.
    state.Currencies = {.Diamonds = Diamonds, .Keys = Keys};
    state.Stats.PlayerConfirmedPush = before.Stats.PlayerConfirmedPush;
    state.Stats.PlayerConfirmedRate = before.Stats.PlayerConfirmedRate;
    state.Stats.PlayerHasHadVIPEver = before.Stats.PlayerHasHadVIPEver;
    state.AdData = before.AdData;
    state.Purchases = before.Purchases;
    state.ABTestsData = before.ABTestsData;
    state.PremiumChoicesData = before.PremiumChoicesData;
    state.OffersData.AB_Data = before.OffersData.AB_Data;
    state.HOM_Data.CondifID = before.HOM_Data.CondifID;
    state.Social_Data = before.Social_Data;
    // The whole social record was just copied, so these counters are cleared after it, not before.
    state.Social_Data.userData.storiesPass = 0;
    state.Social_Data.userData.chaptersPass = 0;
    GC.BookC->ClearLastBook();
    Adopt(std::move(state));
}

void SaveLoadSystem::CopyDataToNewBuild() {
    GC.platform.device.SetClipboard(ScrambledIfAsked(GC, QString::fromUtf8(CurrentDocument()), 1));
}

void SaveLoadSystem::PasteDataFromOldBuild() {
    const auto paste = [this] {
        // Crypt shifts further at each character, even a blank one, so a single leading space
        // would garble all that follows; hence the trimming before it.
        auto state =
            ReadDocument(ScrambledIfAsked(GC, GC.platform.device.Clipboard().trimmed(), -1).toUtf8());
        if (!state)
            return GC.MenuUI->OpenInformationWindow(Localiz::G("PasteProgressFail"));
        GC.BookC->ClearLastBook();
        // Adopt's own SaveTogether joins this one, which alone can tell whether the state reached
        // the disk. Without that there is no word of success and no quitting.
        if (!SaveTogether([&] { Adopt(std::move(*state)); }))
            return;
        GC.MenuUI->VisibleLightLoading(true);
        After(SecondsBeforePasteResult, [this] {
            GC.MenuUI->VisibleLightLoading(false);
            GC.MenuUI->OpenInformationWindow(
                Localiz::G("PasteProgressSuccess"), {}, [this] { GC.platform.device.Quit(); },
                CloseAction::Required);
        });
    };
    GC.ActionThroughCheckingInternet(paste, true);
}

void SaveLoadSystem::CloudSaveLoaded(const QByteArray& document, Action onSettled) {
    auto state = ReadDocument(document);
    // A tie keeps the present state: with 12 chapters here, a copy with 12 is turned down and one
    // with 13 is adopted.
    if (!state || Data.Stats.TotalChaptersCount >= state->Stats.TotalChaptersCount) {
        OwnDebug::Log(state ? "cloud data is outdated" : "cloud data is null");
        return Run(onSettled);
    }
    // The document is offered again from the start, so chapters finished meanwhile count in the
    // comparison. `onSettled` stays pending until then.
    if (GC.MenuUI->isLoadingScreenOpened()) {
        // A frame later, so that the loading has wholly ended before its book is closed.
        const Action offerAgain = [=, this] { CloudSaveLoaded(document, onSettled); };
        return GC.MenuUI->SetEndLoadingFunc(Bind(this, [this, offerAgain] { After(0, offerAgain); }));
    }
    OwnDebug::Log("saveload reloaded with cloud data");
    Adopt(std::move(*state));
    Run(onSettled);
    GC.UpdateGameStateAfterCloudDataLoaded();
}

} // namespace fablewick
