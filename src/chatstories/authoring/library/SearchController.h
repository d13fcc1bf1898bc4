#pragma once

#include "chatstories/widgets/Screen.h"

namespace fablewick::chat {

class GenreView;

/// What a search has found. Only the latest search's reply fills it.
class SearchStoryList : public NodeComponent {
public:
    explicit SearchStoryList(ModuleC& chatModule) : module(chatModule) {}

    /// An empty text only clears the list.
    void Init(const QString& text);
    void Init(int genreId);

private:
    static constexpr int loadingLimit = 10;

    void Clear();
    void Search(int genreId, const QString& text);

    ModuleC& module;
    int latestSearch_ = 0;
};

/// The genre tiles of the search screen.
class GenreLoader : public NodeComponent {
public:
    GenreLoader(ModuleC& chatModule, Callback<int> onSelect)
        : module(chatModule), onSelect_(std::move(onSelect)) {}

    void Setup();
    void Unselect();

protected:
    void OnEnable() override { Setup(); }

private:
    void OnSelect(int genreId);

    ModuleC& module;
    Callback<int> onSelect_;
    std::vector<GenreView*> genreList;
    bool loaded = false;
};

/// The library's search, by text or by genre.
class SearchController : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    Q_INVOKABLE void OnSearch(const QString& text);
    /// Empties the search and hides it.
    void Close() override;

protected:
    void Awake() override;

private:
    SearchStoryList* searchStoryList = nullptr;
    GenreLoader* genres_ = nullptr;
};

} // namespace fablewick::chat
