#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "platform/scene/Node.h"

namespace fablewick::chat {

class ModuleC;

/// A genre's tile, in the search and in the choice of a new story's genre.
class GenreView : public NodeComponent {
    Q_OBJECT

public:
    /// Adds one, named "Genre<id>", to a layout group. It is 228 by 96 unless a grid says otherwise.
    static GenreView& Create(ModuleC& module, Node& container);
    explicit GenreView(ModuleC& chatModule) : module(chatModule) {}

    void Init(const StoryModel::Genre& shown, Callback<int> action);
    /// Runs the action, and then shows the selection mark.
    Q_INVOKABLE void Select();
    void Unselect();
    int Id() const { return genre.id; }

private:
    ModuleC& module;
    StoryModel::Genre genre;
    Callback<int> onSelect;
};

} // namespace fablewick::chat
