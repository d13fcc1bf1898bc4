#include "chatstories/authoring/library/LibraryHelpers.h"

#include "chatstories/ModuleC.h"
#include "chatstories/reading/page/StoryPage.h"
#include "core/widgets/AnimHelper.h"
#include "platform/scene/Picture.h"

namespace fablewick::chat {

void LoadAndOpenStory(ModuleC& module, const QObject* owner, int storyId) {
    module.Loading.Show();
    const auto open = [&module, alive = QPointer(owner)](const StoryModel::Data& data) {
        module.Loading.Hide();
        if (alive)
            module.Open<StoryPage>("ChatStoryPage")->Init(data);
    };
    module.StoryContainer.LoadData(storyId, {&module, open, module.Failure()});
}

Routine FadeIn(Picture& picture, float seconds) {
    picture.setOpacity(0);
    return AnimHelper::Animate(seconds, [&picture](float progress) { picture.setOpacity(progress); });
}

} // namespace fablewick::chat
