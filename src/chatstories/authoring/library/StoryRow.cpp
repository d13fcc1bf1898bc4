/*
 * Fills a list row with a story's texts, figures, poster and genre. Init asks for the full story,
 * and Show runs when it arrives, then requests the poster and the genre list separately. After
 * that a storyFiguresChanged signal for this story refreshes the likes and viewers alone.
 */
#include "chatstories/authoring/library/StoryRow.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/library/MyLibrary.h"
#include "core/texts/Localiz.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

namespace fablewick::chat {

void StoryRow::Init(const StoryModel::TableData& row) {
    // Set before any request, since the signal handler, the poster's loading and OnClick all read
    // it.
    storyId = row.id;
    // Not through the container, whose current story a mere row must not replace.
    module.ContentLoader.LoadStoryFullData(storyId,
                                           {this, [this, row](const auto& data) { Show(row, data); }, {}});
}

void StoryRow::Awake() {
    connect(&module.Socket, &SocketConnector::storyFiguresChanged, this, [this](int changed) {
        if (changed == storyId)
            module.Socket.GetTableData(storyId,
                                       {this, [this](const auto& fresh) { ShowFigures(fresh); }, {}});
    });
}

// Both figures are the sizes of lists and are written in full, without the "k" of the posters.
void StoryRow::ShowFigures(const StoryModel::TableData& row) {
    SetText("Likes", QString::number(row.likes.size()));
    SetText("Viewers", QString::number(row.viewers.size()));
}

void StoryRow::Show(const StoryModel::TableData& row, const StoryModel::Data& data) {
    const auto showPoster = [this](const Sprite& poster) {
        Host().Require<Picture>("Image")->SetSprite(poster);
    };
    module.StoryContainer.LoadPoster(storyId, {this, showPoster, {}});
    SetText("Name", data.name);
    SetText("Author", data.authorName);
    SetText("Description", data.description);
    const char* status = StoryModel::Status::Key(data.status);
    // A status without a text key is shown as it came.
    SetText("Status", status ? Localiz::G(status) : data.status);
    ShowFigures(row);
    // Only the id is copied, as the story data need not last until the genres arrive. If no genre
    // has that id, the label keeps its text.
    const auto showGenre = [this, id = data.genreId](const std::vector<StoryModel::Genre>& genres) {
        if (const auto genre = std::ranges::find(genres, id, &StoryModel::Genre::id); genre != genres.end())
            SetText("Genre", Localiz::G(genre->name));
    };
    module.Socket.GetGenres({this, showGenre, {}});
}

void StoryRow::SetText(const char* part, const QString& text) {
    Host().Require<Label>(part)->SetText(text);
}

void StoryRow::OnClick() {
    // Without an open library the click does nothing.
    if (module.Library)
        module.Library->OpenStoryPage(storyId);
}

} // namespace fablewick::chat
