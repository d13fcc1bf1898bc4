#pragma once

// What the screens hand to analytics.

#include <QString>

namespace fablewick {

struct Analytics_ReduceTicketsWaitingData {
    bool PlayerIdle = false;
    bool PlayerTriedToBuy = false;
    bool PlayerSuccessPurchase = false;
};

struct PlayerLeftBookInfo {
    QString StoryID;
    int CurrentChapterN = 0;
    QString LastPhraseTechID;
    QString NewBook;
};

enum class EPlayerLeftBookType { PlayerLeftAppInTheMOC, PlayerLeftStoryInTheMOC, PlayerChangedStoryInTheMOC };

} // namespace fablewick
