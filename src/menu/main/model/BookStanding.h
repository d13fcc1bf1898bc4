#pragma once

#include "platform/loop/DateTime.h"

namespace fablewick {

/// Where a player stands in a book, which decides the book's tile and the button before reading.
struct BookStanding {
    /// No book has more chapters.
    static constexpr int LastChapter = 12;

    /// The index of the current chapter; 0 for a book never started.
    int chapter = 0;
    int availableToPlayer = 0;
    int availableToVip = 0;
    bool finished = false;
    bool chapterPaid = false;
    bool weekly = false;
    bool forDiamonds = false;
    bool dayPass = false;
    /// UTC, for the player's state; zero ticks when no date is announced.
    DateTime nextUpdate;

    bool IsPastLastChapter() const { return chapter >= LastChapter; }
    bool AwaitsUpdate() const { return weekly && chapter >= availableToPlayer; }
    /// A player who has read ahead, having been VIP once, waits a week longer.
    std::optional<DateTime> UnlockDate() const;
};

enum class PreBookButton { ForDiamonds, Restart, Timer, Continue, FreeChapter, ChapterForKey, FirstChapter };

PreBookButton ChoosePreBookButton(const BookStanding& book);

/// The chat stories can be rolled out to some players only, by the last digit of their id.
bool IsChatBlockHidden(int userId, const std::vector<int>& availableDigits);

} // namespace fablewick
