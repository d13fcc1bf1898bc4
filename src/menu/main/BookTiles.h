#pragma once

#include "menu/main/NearestUpdate.h"

namespace fablewick {

class PressBookAnim;
struct AvailableBookInfo;
struct BookStanding;

/// Fills the book tiles of one build of the menu, and notes which locked book opens first.
class BookTiles {
public:
    explicit BookTiles(GameController& gc);

    void Fill(Node& node, const AvailableBookInfo& book);
    const std::optional<UINearestBookTimer>& NearestUpdate() const { return nearest_; }

private:
    static void FillPlaceholder(PressBookAnim& tile);
    void FillLock(PressBookAnim& tile, const BookStanding& standing);

    GameController& GC;
    const bool vip_;
    const QString newLabel_;
    const QString weeklyLabel_;
    std::optional<UINearestBookTimer> nearest_;
    DateTime nearestUnlock_;
};

} // namespace fablewick
