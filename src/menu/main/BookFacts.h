#pragma once

#include "menu/main/model/BookStanding.h"

namespace fablewick {

class GameController;
struct AvailableBookInfo;

/// Gathers it from the catalogue, the saved state and the free day pass.
BookStanding StandingIn(const AvailableBookInfo& book, const GameController& GC);

bool IsDayPassOn(const QString& bookId, const GameController& GC);

/// Whether the book opens in English because it is not translated into the player's language.
bool IsUntranslatedForPlayer(const QString& bookId, const GameController& GC);

/// The time left until that UTC moment; "soon" once it has passed, or when there is none.
QString UpdateCountdown(std::optional<DateTime> update, bool withMinutes, const GameController& GC);

} // namespace fablewick
