/*
 * Decides whether one more row would exceed a sender's or a target's budget, by counting the rows
 * already stamped within its time. Stamps are UTC text of fixed width, so SQL can compare them as
 * strings.
 */
#include "localserver/chat/Allowance.h"

#include "platform/base/Format.h"

namespace fablewick::server {

QString Stamp(const Clock& clock, int secondsAgo) {
    return (clock.UtcNow() + TimeSpan::FromSeconds(-secondsAgo)).ToString("yyyy-MM-dd'T'HH:mm:ss'Z'");
}

std::optional<Overdraft> Overdrawn(Records& records, const Clock& clock, const char* table,
                                   const char* stampColumn, std::span<const Allowance> allowances,
                                   std::initializer_list<std::pair<const char*, SqlValue>> values) {
    for (const Allowance& allowance : allowances) {
        const auto value = std::ranges::find_if(
            values, [&](const auto& named) { return qstrcmp(named.first, allowance.column) == 0; });
        // An allowance whose column was given no value is skipped, so one list can serve differing
        // requests.
        if (value == values.end())
            continue;
        const QByteArray count =
            Format("SELECT count(*) FROM {0} WHERE {1} = ? AND {2} > ?", table, allowance.column, stampColumn)
                .toUtf8();
        const auto row = records.Row(count.constData(), {value->second, Stamp(clock, allowance.seconds)});
        // The new row is not yet counted, hence >=: with a most of 5, four rows pass and five
        // refuse. A count that fails refuses too.
        if (!row || row->front().Integer() >= allowance.most)
            return Overdraft{allowance.seconds <= 3600 ? chat::Refusal::TooFast : chat::Refusal::Today,
                             Format("{0} of one {1} within {2} s are the most", allowance.most,
                                    allowance.whose, allowance.seconds)};
    }
    return std::nullopt;
}

} // namespace fablewick::server
