#pragma once

#include "platform/json/Record.h"

namespace fablewick::chat {

/// How far the player has read one chat story. Chapters count from 1.
struct ReadingStories {
    int storyId = 0;
    bool showInReading = true;
    int unlockedCount = 1;
    int currentChapter = 1;
    /// The index of the last message shown.
    int bookmark = 0;
    /// When the wait for the next chapter began, in seconds of the local clock; 0 when it has not.
    std::int64_t endTime = 0;
    int lastEndedChapter = 0;
    bool ended = false;
    bool xRatingConfirm = false;
};
BOOST_DESCRIBE_STRUCT(ReadingStories, (),
                      (storyId, showInReading, unlockedCount, currentChapter, bookmark, endTime,
                       lastEndedChapter, ended, xRatingConfirm))

/// The chat stories' share of the saved state.
struct Data {
    bool isAuthor = false;
    bool toturialPassed = false;
    std::vector<ReadingStories> readingStories;
};
BOOST_DESCRIBE_STRUCT(Data, (), (isAuthor, toturialPassed, readingStories))

} // namespace fablewick::chat
