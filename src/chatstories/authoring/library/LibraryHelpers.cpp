/*
 * Holds what the library's screens share: opening a story by id, and fading a picture in.
 */
#include "chatstories/authoring/library/LibraryHelpers.h"

#include "chatstories/ModuleC.h"
#include "chatstories/reading/page/StoryPage.h"
#include "core/widgets/AnimHelper.h"
#include "platform/scene/Picture.h"

namespace fablewick::chat {

void LoadAndOpenStory(ModuleC& module, const QObject* owner, int storyId) {
    module.Loading.Show(owner);
    // The request is tied to the module, so the owner is watched separately: its QPointer turns
    // null when the owner is destroyed, and then no page opens.
    const auto open = [&module, alive = QPointer(owner)](const StoryModel::Data& data) {
        if (!alive)
            return;
        module.Loading.Hide(alive);
        module.Open<StoryPage>("ChatStoryPage")->Init(data);
    };
    const auto fail = [&module, alive = QPointer(owner)] {
        if (alive)
            module.ReportFailure(alive);
    };
    module.StoryContainer.LoadData(storyId, {&module, open, fail});
}

// The routine keeps a reference, so the picture must outlive it or the routine be stopped first.
Routine FadeIn(Picture& picture, float seconds) {
    picture.setOpacity(0);
    return AnimHelper::Animate(seconds, [&picture](float progress) { picture.setOpacity(progress); });
}

} // namespace fablewick::chat
