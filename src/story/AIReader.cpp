#include "story/AIReader.h"

namespace fablewick {
void AIReader::StartReading() {
    (void)BC;
    (void)Timer;
    (void)ViewerMode;
    (void)replaying_;
}
void AIReader::StopReading() {}
void AIReader::ChoiceHasBeenShownHandler(bool, const QString&, std::shared_ptr<const StorySnapshot>, int) {}
bool AIReader::HasDFBeenShown(const QString&) {
    return {};
}
void AIReader::DFHasBeenShownHandler() {}
void AIReader::EndChapterOrFinishJumpHandler() {}
void AIReader::FinishChapter() {}
void AIReader::Update(float) {}
} // namespace fablewick
