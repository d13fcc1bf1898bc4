#pragma once

#include "core/widgets/View.h"
#include "menu/main/NearestUpdate.h"

namespace fablewick {

class BookTiles;
struct ServerGenreData;

/// The lines of the main screen: one of book tiles for each genre, the chat stories and the dates.
class GenreLines {
public:
    GenreLines(GameController& gc, const View& mainScreen) : GC(gc), screen_(mainScreen) {}

    /// Replaces every line. Gives the nearest weekly update among their books.
    std::optional<UINearestBookTimer> Build(const std::vector<ServerGenreData>& genres);

private:
    bool IsChatHidden() const;
    Node* MakeGenreLine(const ServerGenreData& genre, const Node& pattern, BookTiles& tiles) const;
    void FillTitle(Node& title, const QString& genreId) const;

    GameController& GC;
    const View& screen_;
    std::vector<Node*> GeneratedGenresLines;
};

} // namespace fablewick
