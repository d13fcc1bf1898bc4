/*
 * Shows one genre's stories as posters, filled from a single request. The spinner gives way to
 * posters or to the empty notice, and a tapped poster leads to its story's page through the shared
 * loading helper.
 */
#include "chatstories/authoring/library/AllStoriesList.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/library/LibraryHelpers.h"
#include "chatstories/authoring/library/StoryPoster.h"
#include "core/texts/Localiz.h"
#include "platform/scene/Label.h"

namespace fablewick::chat {

void AllStoriesList::Init(const StoryModel::Genre& genre) {
    Part<Label>("Header/Title").SetText(Localiz::G(genre.name));
    const auto fill = [this](const std::vector<StoryModel::TableData>& rows) {
        Part("Spinner").SetActive(false);
        Part("EmptyState").SetActive(rows.empty());
        for (const StoryModel::TableData& row : rows)
            StoryPoster::Create(module, Part("Posters")).Init(row, [this](int storyId) {
                OpenStoryPage(storyId);
            });
    };
    // A failure never reaches fill, which alone stops the spinner, so the screen reports it and
    // closes.
    const auto onFailure = [this] {
        module.ReportFailure(this);
        Close();
    };
    module.Socket.GetStoryList(loadPerTime, 0, genre.id, "", {this, fill, onFailure});
}

void AllStoriesList::OpenStoryPage(int storyId) {
    LoadAndOpenStory(module, this, storyId);
}

} // namespace fablewick::chat
