/*
 * Fills a "Posters" node with one story poster for each JSON entry that parses as a story row.
 * Init empties the node and OnLoad only adds, so a second load needs Init before it or the posters
 * pile up.
 */
#include "chatstories/authoring/author/AuthorWrokshop.h"

#include "chatstories/authoring/library/StoryPoster.h"
#include "core/log/OwnDebug.h"
#include "platform/scene/Picture.h"

namespace fablewick::chat {

void AuthorWrokshop::Init(int) {
    Host().Require("Posters")->DestroyChildren();
}

void AuthorWrokshop::OnLoad(const std::vector<Json::Value>& entries) {
    for (const Json::Value& entry : entries) {
        if (const auto row = Json::FromValue<StoryModel::TableData>(entry))
            StoryPoster::Create(module, *Host().Require("Posters")).Init(*row, &AuthorWrokshop::OpenStory);
    }
}

void AuthorWrokshop::SetImage(const Sprite& picture) {
    Host().Require<Picture>("Photo")->SetSprite(picture);
}

void AuthorWrokshop::OpenStory(int) {
    OwnDebug::LogWarning("OpenStory() not implemented");
}

} // namespace fablewick::chat
