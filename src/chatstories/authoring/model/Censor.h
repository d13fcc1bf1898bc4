#pragma once

#include "chatstories/reading/model/StoryModel.h"

#include <algorithm>

namespace fablewick::chat::Censor {

/// Whether any of the words stands anywhere in the text, in any letter case, inside other words too.
inline bool HaveBadWords(const QString& text, const std::vector<StoryModel::BadWord>& words) {
    const QString lower = text.toLower();
    return std::ranges::any_of(
        words, [&](const StoryModel::BadWord& bad) { return lower.contains(bad.word.toLower()); });
}

} // namespace fablewick::chat::Censor
