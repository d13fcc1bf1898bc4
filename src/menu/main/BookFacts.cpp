/*
 * Answers the menu's questions about a book from the catalogue entry, the saved game, the VIP
 * state, the day pass and the clock. StandingIn gathers plain values once, and the rules of
 * BookStanding then work on those alone. Dates stay in UTC until UpdateCountdown turns one into
 * text.
 */
#include "menu/main/BookFacts.h"

#include "core/GameController.h"
#include "core/analytics/EngagementController.h"
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "economy/shop/ShopInfo.h"
#include "platform/Platform.h"

namespace fablewick {

BookStanding StandingIn(const AvailableBookInfo& book, const GameController& GC) {
    const bool vip = GC.Shop->GetVIPSubscriptionState();
    const auto saved = GC.DataC->GetBookData(book.UID);
    // For a VIP player the two chapter counts are equal; for others the difference between them is
    // what VIP adds.
    return {
        .chapter = GC.DataC->GetCurrentChapterInBook(book.UID),
        .availableToPlayer = book.Profile.GetAvailableChaptersCount(vip),
        .availableToVip = book.Profile.GetAvailableChaptersCount(true),
        .finished = saved->Finished,
        .chapterPaid = saved->WasCurrentChapterPaid,
        .weekly = book.UpdatesWeekly,
        .forDiamonds = book.UnlockingForDiamonds,
        .dayPass = IsDayPassOn(book.UID, GC),
        .nextUpdate = book.Profile.GetNextUpdateDate(vip),
    };
}

bool IsDayPassOn(const QString& bookId, const GameController& GC) {
    return GC.EngagementC->IsFDPInitialized() && GC.EngagementC->IsFDPActive() &&
           GC.EngagementC->GetFDPBook() == bookId;
}

bool IsUntranslatedForPlayer(const QString& bookId, const GameController& GC) {
    const QString language = Localiz::CurrentLanguage();
    // English is never reported, being the fallback itself. With French chosen and a book
    // available in English, the result is true.
    return LocalizController::IsForeignModeActive() && language != Localiz::en &&
           GC.ServerM->GetAvailableLanguageForThisBook(bookId) != language;
}

QString UpdateCountdown(std::optional<DateTime> update, bool withMinutes, const GameController& GC) {
    const Clock& clock = GC.platform.clock;
    // The comparison is made in UTC, and local time serves the text alone. An update due at this
    // very moment counts as passed.
    if (!update || *update <= clock.UtcNow())
        return Localiz::G("FiveMinutesLabel");
    return GC.LocalizC->GetLocalizedBookUpdateTimer(clock.ToLocal(*update), withMinutes);
}

} // namespace fablewick
