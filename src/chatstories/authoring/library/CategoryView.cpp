/*
 * Fills a shelf with posters in one of two ways: a genre's shelf makes one request for a batch of
 * rows, while the reading shelf makes one request per recorded story. Both add posters through
 * InitStory, which skips repeats, and end the spinner through EndWait, with or without a note.
 */
#include "chatstories/authoring/library/CategoryView.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/library/StoryPoster.h"
#include "core/texts/Localiz.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

namespace fablewick::chat {

void CategoryView::Init(const StoryModel::Genre& shown, Callback<int> openStoryPage,
                        Callback<const StoryModel::Genre&> openAll, Action answered) {
    genre = shown;
    openAllStories = std::move(openAll);
    Host().SetName("Shelf" + QString::number(genre.id));
    Host().Require("AllButton")->SetActive(true);
    Host().Require<Label>("Title")->SetText(Localiz::G(genre.name));
    const auto showHeader = [this](const Sprite& header) {
        Host().Require<Picture>("TitleBG")->SetSprite(header);
    };
    module.StoryContainer.LoadGenreImage(genre.image_name, {this, showHeader, {}});

    const auto fill = [this, openStoryPage, answered](const std::vector<StoryModel::TableData>& rows) {
        EndWait(rows.empty() ? "chat_library_empty" : "");
        for (const StoryModel::TableData& row : rows)
            InitStory(row, openStoryPage);
        // Set before the callback, which can then rely on it. A failure leaves it untouched.
        answeredEmpty = rows.empty();
        Run(answered);
    };
    // Runs the callback here too, so a caller waiting for the shelf hears of either outcome.
    const auto onFailure = [this, answered] {
        EndWait("chat_no_connection");
        Run(answered);
    };
    module.Socket.GetStoryList(limit, 0, genre.id, "", {this, fill, onFailure});
}

void CategoryView::Init(Callback<int> openStoryPage) {
    Host().SetName("ReadingShelf");
    Host().Require<Label>("Title")->SetText(Localiz::G("chat_library_reading"));
    // With no records the loop below asks for nothing, and no answer would ever stop the spinner.
    Host().SetActive(!module.Data()->readingStories.empty());
    const auto add = [this, openStoryPage](const StoryModel::TableData& row) {
        InitStory(row, openStoryPage);
    };
    // A story that its author has deleted never answers, which is no reason to alarm the player.
    const auto onFailure = [this] {
        // A spinner still turning means that nothing has come yet. If the first of three stories
        // fails, the note appears; if the second arrives, InitStory removes the note; if the third
        // fails, nothing changes.
        if (Host().Require("Spinner")->IsActive())
            EndWait("chat_library_empty");
    };
    for (const ReadingStories& record : module.Data()->readingStories)
        module.Socket.GetTableData(record.storyId, {this, add, onFailure});
}

void CategoryView::InitStory(const StoryModel::TableData& row, Callback<int> openStoryPage) {
    Node& container = *Host().Require("Content");
    // A story already on the shelf keeps its first poster.
    for (const Node* child : container.Children()) {
        if (const auto* poster = child->GetComponent<StoryPoster>(); poster && poster->StoryId() == row.id)
            return;
    }
    EndWait("");
    StoryPoster& poster = StoryPoster::Create(module, container);
    poster.Init(row, std::move(openStoryPage));
    // Keeps the container's last child last: with four children, the new poster included, it takes
    // index 2 and one stays behind it.
    poster.Host().SetSiblingIndex(container.ChildCount() - 2);
}

// An empty key means no note.
void CategoryView::EndWait(const QString& noteKey) {
    Host().Require("Spinner")->SetActive(false);
    Host().Require("Note")->SetActive(!noteKey.isEmpty());
    Host().Require<Label>("Note/Text")->SetText(Localiz::Find(noteKey));
}

} // namespace fablewick::chat
