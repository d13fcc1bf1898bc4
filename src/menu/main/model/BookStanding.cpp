/*
 * Decides, from the values passed in alone, when a locked book opens, which button stands before
 * reading and who sees the chat stories.
 */
#include "menu/main/model/BookStanding.h"

namespace fablewick {

std::optional<DateTime> BookStanding::UnlockDate() const {
    if (nextUpdate.Ticks == 0)
        return std::nullopt;
    // With 5 chapters open to the player and 6 to VIP, chapter 6 is ahead and adds 7 days. For a
    // VIP both counts are 6, so chapter 6 adds none.
    const bool ahead = chapter >= availableToVip && chapter > availableToPlayer;
    return nextUpdate + TimeSpan::FromDays(ahead ? 7 : 0);
}

PreBookButton ChoosePreBookButton(const BookStanding& book) {
    using enum PreBookButton;
    // The order of the tests is the priority: a chapter already paid for still shows Timer while
    // it awaits its update.
    if (book.finished || book.IsPastLastChapter())
        return book.forDiamonds ? ForDiamonds : Restart;
    if (book.AwaitsUpdate())
        return Timer;
    if (book.chapterPaid)
        return Continue;
    if (book.chapter == 0)
        return book.forDiamonds ? ForDiamonds : FirstChapter;
    return book.forDiamonds || book.dayPass ? FreeChapter : ChapterForKey;
}

bool IsChatBlockHidden(int userId, const std::vector<int>& availableDigits) {
    // Id 1234 is looked up as 4; an empty list, or an id of 0, hides nothing.
    return userId > 0 && !availableDigits.empty() && std::ranges::count(availableDigits, userId % 10) == 0;
}

} // namespace fablewick
