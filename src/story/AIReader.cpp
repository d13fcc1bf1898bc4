/*
 * Plays a chapter through all its branches by driving the book. A timer continues after each line,
 * and choice points wait on a stack with their snapshots. A new point is pushed and its snapshot
 * loaded, and when the book arrives there again the next option is played. The end of a branch
 * moves the last point on to its next option, and an empty stack ends the chapter.
 */
#include "story/AIReader.h"

#include "platform/base/Log.h"
#include "story/BookController.h"
#include "story/graph/AJFlowPlayer.h"

namespace fablewick {
namespace {

/// In seconds.
struct Pace {
    float beforeOption;
    float afterLine;
};
constexpr Pace Watching{1.0f, 0.5f};
constexpr Pace Hurrying{0.03f, 0.03f};
constexpr float FirstWait = 1;

} // namespace

void AIReader::StartReading() {
    if (!Working)
        return;
    Log::Info("!AIR StartReading");
    StopReading();
    AIDsWhichHaveBeenRead.clear();
    Timer = FirstWait;
}

void AIReader::StopReading() {
    beforeOption_.Stop();
    Timer = 0;
    Stack.clear();
    PassedChoices.clear();
    replaying_ = false;
}

void AIReader::Update(float deltaTime) {
    if (Timer <= 0 || !BC.IsOpeningRightNow)
        return;
    // Stopping at exactly 0 makes Continue run once per wait, since 0 also means idle. The timer
    // is settled before the call, so the handlers can start a new wait from within it.
    Timer = std::max(Timer - deltaTime, 0.0f);
    if (Timer == 0) {
        Log::Info("!AIR CONTINUE");
        BC.Continue();
    }
}

bool AIReader::HasDFBeenShown(const QString& id) {
    if (!Working)
        return true;
    Log::Info("!AIR DFCheckHandler");
    if (AIDsWhichHaveBeenRead.contains(id)) {
        Timer = 0;
        return true;
    }
    AIDsWhichHaveBeenRead.insert(id);
    return false;
}

void AIReader::DFHasBeenShownHandler() {
    if (!Working)
        return;
    Log::Info("!AIR DFHasBeenShownHandler");
    Timer = (ViewerMode ? Watching : Hurrying).afterLine;
}

void AIReader::ChoiceHasBeenShownHandler(bool simple, const QString& rootAID,
                                         std::shared_ptr<const StorySnapshot> snapshot, int choicesCount) {
    if (!Working)
        return;
    Timer = 0;
    Log::Info("!AIR ChoiceHasBeenShownHandler");
    // A branch that leads back to a point which is still open has nothing new to show either.
    const bool open = std::ranges::find(Stack, rootAID, &ChoicePoint::RootAID) != Stack.end();
    if (PassedChoices.contains(rootAID) || (open && !replaying_))
        return EndChapterOrFinishJumpHandler();

    const ChoicePoint point{
        .RootAID = rootAID, .Snapshot = std::move(snapshot), .ChoicesCount = choicesCount, .Simple = simple};
    beforeOption_.Stop();
    beforeOption_ = After((ViewerMode ? Watching : Hurrying).beforeOption, [this, point] { Reach(point); });
}

void AIReader::Reach(const ChoicePoint& point) {
    if (Stack.empty() || Stack.back().RootAID != point.RootAID) {
        Stack.push_back(point);
        return PlayNextChoice();
    }
    // From here on the walk is on new ground, so meeting an open point again counts as a loop.
    replaying_ = false;
    if (Stack.back().Simple)
        BC.ChooseChoiceEntryHandler(Stack.back().NextChoice, false);
    else
        BC.FlowPlayer->Play(Stack.back().NextChoice);
}

void AIReader::PlayNextChoice() {
    replaying_ = true;
    // This copy keeps the snapshot alive during the load, even if the stack changes meanwhile.
    const auto snapshot = Stack.back().Snapshot;
    BC.AIReaderLoadSnapshot(*snapshot);
}

void AIReader::EndChapterOrFinishJumpHandler() {
    if (!Working)
        return;
    Timer = 0;
    // With two options, the first end finds 0 + 1 below 2 and goes on to option 1. The second
    // finds 1 + 1 equal to 2, so the point is passed and the one outside it is tested.
    while (!Stack.empty() && Stack.back().NextChoice + 1 >= Stack.back().ChoicesCount) {
        PassedChoices.insert(Stack.back().RootAID);
        Stack.pop_back();
    }
    if (Stack.empty()) {
        Log::Info("!AIR Chapter is finished");
        return FinishChapter();
    }
    ++Stack.back().NextChoice;
    PlayNextChoice();
}

void AIReader::FinishChapter() {
    // Comes first so that no timer or waiting option acts on the book as it closes. The lines read
    // are kept for LinesRead.
    StopReading();
    BC.IncCurrentChapter();
    BC.CloseBook(true);
    BC.NullCurrentChoice();
}

} // namespace fablewick
