#pragma once

#include "menu/main/model/BookStanding.h"

namespace fablewick {

class GameController;
class View;
struct AvailableBookInfo;

/// Writes a book into the window before reading, and gives the one button that it shows.
PreBookButton FillPreBookWindow(const View& window, const AvailableBookInfo& book, const GameController& GC);

} // namespace fablewick
