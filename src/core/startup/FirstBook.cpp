/*
 * Takes the player from the consent question to the first story, and on later starts back into the
 * last book. The answers land in the saved stats, which decide at the next launch whether a story
 * is offered or reading resumes. A book id from a deep link is kept in a member and only counts if
 * it arrives before the choice is handled. Each book is looked up in the catalogue before it is
 * opened, because a saved or linked id may no longer be there.
 */
#include "core/GameController.h"

#include "core/analytics/AB_Controller.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/keys/KeysController.h"
#include "economy/shop/ShopInfo.h"
#include "menu/MenuUIController.h"
#include "menu/prebook/PreBookUIController.h"
#include "platform/Platform.h"
#include "story/BookController.h"

namespace fablewick {

namespace {

constexpr auto ConsentGiven = "GDPRAccepted";
constexpr float SecondsBeforeResuming = 1;

void LeaveLaunchScreen(GameLoadingScreenUI& screen) {
    screen.CloseChooseFirstStoryWindow();
    screen.Close();
}

/// The first chapter costs no key.
void StartFirstStory(GameController& GC, const QString& bookId) {
    if (!GC.ServerM->getBookInfoByID(bookId))
        return;
    GC.MenuUI->PreBookUI->Open(bookId, false);
    GC.MenuUI->PreBookUI->LoadNextChapter(true);
}

// The chapter index must stay below the number of available chapters: with 3 available, index 2
// may be opened and index 3 may not. A VIP subscription skips the comparison.
bool IsChapterOpenToPlayer(GameController& GC, const AvailableBookInfo& book) {
    if (GC.Shop->GetVIPSubscriptionState())
        return true;
    return GC.DataC->GetCurrentChapterInBook(book.UID) < book.Profile.GetAvailableChaptersCount(false);
}

} // namespace

void GameController::OpenGDPRWindow(Action continuation) {
    if (platform.preferences->GetInt(ConsentGiven) == 1)
        return Run(continuation);
    // Held until AcceptGDPRWindow runs it. With the consent already stored, the continuation has
    // run above and no window opens.
    NativeGDPRCallback = std::move(continuation);
    MenuUI->GameLoadingUI.OpenGDPRWindow();
}

void GameController::AcceptGDPRWindow() {
    MenuUI->GameLoadingUI.CloseGDPRWindow();
    platform.preferences->SetInt(ConsentGiven, 1);
    if (const Status saved = platform.preferences->Save(); !saved)
        OwnDebug::LogError("The consent was not saved: " + saved.Message());
    RunOnce(NativeGDPRCallback);
}

void GameController::ChooseFirstStoryHandler(int answer) {
    LeaveLaunchScreen(MenuUI->GameLoadingUI);
    const QString bookId = FirstStoryFor(answer);
    DataC->Data.Stats.PlayerHasChosenFirstStory = true;
    // The choice counts as made even when the catalogue lacks the book. It is saved, so the next
    // start goes to resuming and does not ask again.
    if (!ServerM->getBookInfoByID(bookId)) {
        DataC->Save();
        return;
    }
    DataC->Data.Stats.PlayerFirstStory = bookId;
    AnalyticsC->SetFirstBookSegmentation(bookId);
    AnalyticsC->BeginTutorial();
    // This call also saves, and so writes the two stats set above. They must be set before it.
    DataC->StartTutorial(bookId);
    StartFirstStory(*this, bookId);
}

// Later rules override earlier ones: the answer, then the deep link, then the language. Answer 0
// with a link to Oskel_1 on a French phone gives Morvaine_1. The fallback at the end is not looked
// up itself, which is why the handler checks the result once more.
QString GameController::FirstStoryFor(int answer) const {
    if (IsItSeparateVersion())
        return SeparateVersion_GetBookID();
    QString bookId = answer == 0 ? "Brivant_1" : ABC->GetAB_FS_VerdaneAndMorvaineTest();
    if (!_DeepLinkFirstBookID.isEmpty())
        bookId = _DeepLinkFirstBookID;
    // The one sample book in these languages; the others would open in English.
    if (const QString language = Localiz::CurrentLanguage();
        language == "French" || language == "German" || language == "Spanish")
        bookId = "Morvaine_1";
    return ServerM->getBookInfoByID(bookId) ? bookId : "Verdane_1";
}

void GameController::ChooseGenderHandler(const QString& answer) {
    OwnDebug::Log("ChooseGenderHandler " + answer);
    // The explanation is for a player whose first hero will be of the other gender.
    const bool female = answer == "female";
    // Only Oskel_1 is treated as having a male-to-female difference: "male" with that link, or
    // "female" without it, opens the window, while "female" with it does not.
    if (female != (_DeepLinkFirstBookID == "Oskel_1"))
        MenuUI->OpenInformationWindow(
            Localiz::G(female ? "ChooseGenderExplanationForFemale" : "ChooseGenderExplanationForMale"),
            Localiz::G("ChooseGenderButtonOk"));

    UserStats& stats = DataC->Data.Stats;
    stats.PlayerHasChosenGender = true;
    stats.PlayerGender = answer;
    AnalyticsC->UpdateAnalyticsSegmentation();
    // Before the first story is chosen nothing is written here, as ChooseFirstStoryHandler saves
    // on both of its paths.
    if (stats.PlayerHasChosenFirstStory)
        DataC->Save();
    MenuUI->CloseAskGenderWindow();
}

void GameController::DeepLinkActivated(const std::optional<std::map<QString, QString>>& appLink) {
    if (!appLink || !appLink->contains("target_url"))
        return;
    const QString& url = appLink->at("target_url");
    OwnDebug::Log("Facebook deep link activated " + url);
    if (const qsizetype start = url.indexOf("BookID"); start >= 0) {
        _DeepLinkFirstBookID = url.sliced(start).remove("BookID=");
        OwnDebug::Log("Facebook deep link book_id = " + _DeepLinkFirstBookID);
    }
}

void GameController::LoadLastBook() {
    const UserStats& stats = DataC->Data.Stats;
    const QString bookId = stats.LastOpenedStoryID;
    if (bookId.isEmpty()) {
        if (stats.PlayerHasntStartedFirstStory)
            StartFirstStory(*this, stats.PlayerFirstStory);
        return;
    }
    const auto book = ServerM->getBookInfoByID(bookId);
    if (!book || !book->IsReadyForThisClientVersion)
        return;

    PreBookUIController& window = *MenuUI->PreBookUI;
    // GetBookData hands back a fresh record for a book without progress, so the lookup itself
    // needs no null check. A paid chapter goes on to the plain resumption below; an unpaid one is
    // resumed only in the separate version.
    if (const auto progress = DataC->GetBookData(bookId); progress->WasCurrentChapterPaid) {
        if (!IsChapterOpenToPlayer(*this, *book))
            return;
    } else if (!IsItSeparateVersion()) {
        return;
    } else if (progress->Finished) {
        return MenuUI->Separate_OpenEndBookWindow();
    } else if (DataC->Keys > 0) {
        SeparateVersion_AutoContinuingMode = true;
        window.Open(bookId, false);
        return window.PlayHandler();
    } else {
        // In this mode SaveLoadSystem::SetBookData drops what it is given, so progress made
        // without keys is not stored.
        SeparateVersion_WithoutTicketsMode = true;
    }
    window.Open(bookId, false);
    window.ContinueHandler(SecondsBeforeResuming);
}

void GameController::UpdateGameStateAfterCloudDataLoaded() {
    OwnDebug::Log("UpdateGameStateAfterCloudDataLoaded");
    // On a new phone the copy arrives while a first story is being offered.
    if (MenuUI->GameLoadingUI.isOpened() && DataC->Data.Stats.PlayerHasChosenFirstStory)
        LeaveLaunchScreen(MenuUI->GameLoadingUI);
    KeysC->CheckKeysCount(DataC->Keys, 0, true);
    // The book on screen was opened from the earlier state. It is closed and forgotten before
    // LoadLastBook picks one from the current data.
    BookC->CloseBook(true);
    BookC->ClearLastBook();
    LoadLastBook();
}

} // namespace fablewick
