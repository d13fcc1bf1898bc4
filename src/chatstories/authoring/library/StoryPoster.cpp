/*
 * Shows a story as a poster and keeps its likes, picture and finished mark up to date. Both Init
 * forms request a picture and go through Begin, which sets the id, the click action and the name
 * and asks for the chapters. Replies arrive later and in any order, so each one updates only its
 * own part of the poster.
 */
#include "chatstories/authoring/library/StoryPoster.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/library/LibraryHelpers.h"
#include "core/theme/Theme.h"
#include "core/widgets/OnClickNotDrug.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"
#include "social/model/Social_Data.h"

namespace fablewick::chat {
namespace {

constexpr float FadeSeconds = 0.7F;
constexpr QColor likeColor = Theme::rose;

// Thousands are cut, not rounded: 999 gives "999", 1000 and 1999 both give "1k", and 1500000 gives
// "1500k".
QString LikesText(size_t count) {
    return count < 1000 ? QString::number(count) : QString::number(count / 1000) + u'k';
}

} // namespace

StoryPoster& StoryPoster::Create(ModuleC& module, Node& container) {
    return *Stage::Current().Open<StoryPoster>("ChatPoster", container, module);
}

void StoryPoster::Init(const StoryModel::TableData& row, Callback<int> openStoryPage) {
    // Hidden until OnPicture has something to show.
    Host().Require("Image")->SetActive(false);
    module.StoryContainer.LoadSmallPoster(row.id,
                                          {this, [this](const Sprite& picture) { OnPicture(picture); }, {}});
    Host().Require("Likes")->SetActive(true);
    ShowLikes(row);
    Begin(row.id, row.name, std::move(openStoryPage));
    likesShown_ = true;
}

void StoryPoster::Awake() {
    connect(&module.Socket, &SocketConnector::storyFiguresChanged, this, [this](int changed) {
        // Posters made from StoryModel::Data leave likesShown_ false and so skip the request. The
        // others fetch the row again only for their own story.
        if (likesShown_ && changed == storyId)
            module.Socket.GetTableData(storyId, {this, [this](const auto& fresh) { ShowLikes(fresh); }, {}});
    });
}

void StoryPoster::ShowLikes(const StoryModel::TableData& row) {
    // The likes are a list of user ids, which gives both the count and whether this player is
    // among them.
    const bool liked = std::ranges::count(row.likes, module.User().id) > 0;
    Host().Require<Picture>("Heart")->SetColor(liked ? likeColor : QColor(Qt::white));
    Host().Require<Label>("Likes/Count")->SetText(LikesText(row.likes.size()));
}

void StoryPoster::Init(const StoryModel::Data& data, Callback<int> openStoryPage) {
    module.StoryContainer.LoadPoster(data.id,
                                     {this, [this](const Sprite& picture) { OnPicture(picture); }, {}});
    Begin(data.id, data.name, std::move(openStoryPage));
}

void StoryPoster::Begin(int id, const QString& name, Callback<int> openStoryPage) {
    storyId = id;
    onClick = std::move(openStoryPage);
    Host().SetName("Poster" + QString::number(id));
    Host().SetAccessibleName(name);
    Host().Require<Label>("Name")->SetText(name);
    Host().GetComponent<OnClickNotDrug>()->Enable = true;

    const auto mark = [this](const std::vector<StoryModel::ChapterTableData>& released) {
        const ReadingStories* record = module.Reading(storyId);
        Host()
            .Require("FinishedFlag")
            ->SetActive(record && record->lastEndedChapter >= StoryModel::LastChapterNumber(released));
    };
    module.Socket.GetChaptersTableData(storyId, true, {this, mark, {}});
}

void StoryPoster::OnPicture(const Sprite& picture) {
    // Both Init forms deliver their pictures here, so this one test protects a picture set by
    // UpdatePoster.
    if (replaced_)
        return;
    auto& image = *Host().Require<Picture>("Image");
    image.SetSprite(picture);
    image.SetActive(true);
    // A hidden node runs no animation.
    if (Host().IsShown())
        StartRoutine(FadeIn(image, FadeSeconds));
}

// A fade cut short would leave the image half transparent, as nothing restarts it when the poster
// is shown again.
void StoryPoster::OnDisable() {
    StopAllRoutines();
    Host().Require("Image")->setOpacity(1);
}

// Changes the visible and the accessible name together; the id and the click action stay.
void StoryPoster::UpdateInfo(const StoryModel::Data& data) {
    Host().SetAccessibleName(data.name);
    Host().Require<Label>("Name")->SetText(data.name);
}

void StoryPoster::UpdatePoster(const Sprite& picture) {
    replaced_ = true;
    auto& image = *Host().Require<Picture>("Image");
    image.SetSprite(picture);
    image.SetActive(true);
}

} // namespace fablewick::chat
