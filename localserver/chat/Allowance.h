#pragma once

#include "chatstories/reading/protocol/ChatEvents.h"
#include "localserver/Records.h"
#include "platform/loop/Clock.h"

#include <span>

namespace fablewick::server {

/// How many of a kind one sender, or one thing that others write to, may be given within a stretch of
/// time. What one player sends reaches every other, so each kind has one for the sender and one for
/// what it goes to.
struct Allowance {
    /// The column that names the sender or the thing, and what it is called in a refusal.
    const char* column;
    const char* whose;
    int most;
    int seconds;
};

/// Which allowance a row would break, and how the sender is told of it.
struct Overdraft {
    /// A budget of an hour or less is spent "too fast"; a longer one is spent for the day.
    chat::Refusal kind;
    QString why;
};

/// The stamp that rows carry, which sorts as the time does.
QString Stamp(const Clock& clock, int secondsAgo = 0);

/// Why one more row of the table would break the first of the allowances that it breaks, counting the
/// rows whose allowance's column holds the value given for it and whose stamp lies within its time;
/// nothing when it breaks none. Table and columns are the server's own names, never a sender's.
std::optional<Overdraft> Overdrawn(Records& records, const Clock& clock, const char* table,
                                   const char* stampColumn, std::span<const Allowance> allowances,
                                   std::initializer_list<std::pair<const char*, SqlValue>> values);

} // namespace fablewick::server
