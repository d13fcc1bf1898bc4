/*
 * Decides what follows a finished chapter: nothing more, a next chapter that is already open, or a
 * wait with a countdown. Init stores the story and chapter that the later steps read, then the
 * released chapters arrive and Offer picks the block. The countdown, a ticket and a watched video
 * meet in UnlockNextChapter, which raises the story's unlockedCount, the number IsNextUnlocked
 * tests. LoadNextChapter then moves the reading place and hands the new chapter to the ScrollView
 * while the block slides away.
 */
#include "chatstories/reading/chat/EndBlock.h"

#include "chatstories/ModuleC.h"
#include "chatstories/reading/chat/ScrollView.h"
#include "core/GameController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/util/Extensions.h"
#include "core/widgets/AnimHelper.h"
#include "economy/ModuleHelper.h"
#include "economy/ads/AdController.h"
#include "platform/Platform.h"
#include "platform/base/Format.h"
#include "platform/scene/Button.h"

namespace fablewick::chat {
namespace {

// In the seconds of Now, so half an hour, counted from the endTime given to Init.
constexpr int waitTime = 1800;
constexpr float SlideSeconds = 0.5f;

} // namespace

std::int64_t EndBlock::Now(const ModuleC& module) {
    return Extensions::InSeconds(module.GC.platform.clock.LocalNow());
}

void EndBlock::Init(std::int64_t endTime, int number) {
    // A countdown left from the chapter before would read the new chapterNumber, and could open
    // the wrong chapter when its own time ran out.
    StopAllRoutines();
    storyId = module.StoryContainer.Data().id;
    chapterNumber = number;
    module.Socket.GetChaptersTableData(
        storyId, true,
        {this, [this, endTime](const auto& released) { Offer(released, endTime); }, module.Failure(this)});
}

void EndBlock::Offer(const std::vector<StoryModel::ChapterTableData>& released, std::int64_t endTime) {
    // Set both ways: with 5 chapters released, chapter 5 marks the story as ended and chapter 4
    // takes the mark off, so a later release clears it here.
    module.ReadingOf(storyId).ended = chapterNumber >= std::ssize(released);
    ModuleHelper::SaveImportantData();

    Host().SetActive(true);
    if (std::ranges::count(released, chapterNumber + 1, &StoryModel::ChapterTableData::chapter_number) == 0) {
        ShowOnly("LastChapterBlock");
    } else if (IsNextUnlocked()) {
        ShowOnly("UnlockedBlock");
    } else {
        ShowOnly("NextChapterBlock");
        Host().Require<Button>("AdButton")->SetInteractable(module.GC.AdControl->CheckRewardedVideo());
        Host().Require<Button>("TicketButton")->SetInteractable(ModuleHelper::GetTickets() > 0);
        // An end at 10000 opens the next chapter at 11800. If that moment has passed, CountTime
        // unlocks on its first check instead of waiting.
        StartRoutine(CountTime(endTime + waitTime));
    }
    FadeMove(1, 0);
}

void EndBlock::ShowOnly(const QString& block) {
    // At most one block stays active. A name that matches none, as FadeMove passes after sliding
    // out, hides all three.
    for (const char* name : {"LastChapterBlock", "UnlockedBlock", "NextChapterBlock"})
        Host().Require(name)->SetActive(name == block);
}

Routine EndBlock::CountTime(std::int64_t unlockTime) {
    // Tested again after each second, so an unlock by ticket or video ends the countdown too.
    while (!IsNextUnlocked()) {
        // Taken from the clock at each pass, not counted down, so a late or skipped second does
        // not lengthen the wait.
        const std::int64_t seconds = unlockTime - Now(module);
        if (seconds <= 0) {
            UnlockNextChapter();
            co_return;
        }
        // One second less than is left: 1800 shows 00:29:59, and the last second shows 00:00:00.
        const TimeSpan left = TimeSpan::FromSeconds(double(seconds - 1));
        Host().Require<Label>("Timer")->SetText(
            Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds()));
        co_await Seconds(1);
    }
}

bool EndBlock::IsNextUnlocked() const {
    // Chapters count from 1: at chapter 3 a count of 4 means the next is open, and 3 means it is
    // not.
    return module.ReadingOf(storyId).unlockedCount > chapterNumber;
}

void EndBlock::UnlockNextChapter() {
    // Keeps a higher count: finishing chapter 2 again with 6 unlocked must not bring it down to 3.
    if (!IsNextUnlocked())
        module.ReadingOf(storyId).unlockedCount = chapterNumber + 1;
    ShowOnly("UnlockedBlock");
}

void EndBlock::NextChapterWithTicket() {
    // The wait may have ended since the button was shown, and a second tap may follow the first;
    // neither may cost a ticket.
    if (IsNextUnlocked() || ModuleHelper::GetTickets() <= 0)
        return;
    module.GC.DataC->SaveTogether([this] {
        ModuleHelper::AddHardCurrencies(0, -1);
        UnlockNextChapter();
    });
}

void EndBlock::NextChapterWithAd() {
    AdController& ads = *module.GC.AdControl;
    // The button's state dates from when the block opened, so the video is checked for again.
    if (!ads.CheckRewardedVideo())
        return;
    ads.ShowRewardedVideo(Bind(this, [this](bool watched) {
        if (!watched)
            return;
        UnlockNextChapter();
        ModuleHelper::SaveImportantData();
    }));
}

void EndBlock::LoadNextChapter() {
    // The place moves on only once there is a chapter to read.
    const auto open = [this, next = chapterNumber + 1](const StoryModel::ChapterData& chapter) {
        ReadingStories& reading = module.ReadingOf(storyId);
        reading.currentChapter = next;
        // ScrollView::Init starts from this bookmark, so it has to be reset before that call; 0
        // shows the first message.
        reading.bookmark = 0;
        ModuleHelper::SaveImportantData();
        FadeMove(0, 1);
        scrollView.Init(
            storyId, next, chapter, [this] { module.Loading.Hide(this); }, false);
    };
    module.Loading.Show(this);
    module.StoryContainer.LoadChapter(chapterNumber + 1, {this, open, module.Failure(this)});
}

void EndBlock::FadeMove(float start, float end) {
    StartRoutine(AnimHelper::Animate(SlideSeconds, [this, start, end](float progress) {
        // Moving the pivot from 1 to 0 brings the block in by exactly its own height, whatever
        // that is; 0 to 1 takes it out.
        Host().SetPivot({0.5, std::lerp(start, end, progress)});
        Host().SetAnchoredPosition({});
        // True only at the end of a slide out. The blocks are hidden then, while the host itself
        // stays active.
        if (progress >= 1 && end == 1)
            ShowOnly({});
    }));
}

} // namespace fablewick::chat
