/*
 * Shows the story's name and fills the body with a reader, which runs the chapter from then on.
 */
#include "chatstories/reading/chat/StoryChat.h"

#include "chatstories/ModuleC.h"
#include "chatstories/reading/chat/ScrollView.h"

namespace fablewick::chat {

void StoryChat::Init(int storyId, int selectedChapter, const StoryModel::ChapterData& chapterData,
                     const Action& callback, bool previewMode) {
    // The name is not looked up by storyId, so the container must hold that same story.
    Part<Label>("StoryName").SetText(module.StoryContainer.Data().name);
    ScrollView::CreateReader(module, Part("Body"))
        .Init(storyId, selectedChapter, chapterData, callback, previewMode);
}

} // namespace fablewick::chat
