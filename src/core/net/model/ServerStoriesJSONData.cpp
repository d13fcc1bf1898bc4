/*
 * Holds a parsed catalogue to usable lengths and amounts, and reads its dates. Both passes change
 * the catalogue in place and drop or reset single entries, so one bad entry does not cost the
 * rest.
 */
#include "core/net/model/ServerStoriesJSONData.h"

#include "core/log/OwnDebug.h"
#include "economy/model/EconomyData.h"
#include "menu/calendar/model/CalendarRules.h"
#include "platform/base/Format.h"
#include "platform/json/Json.h"

#include <QDateTime>

namespace fablewick {
namespace {

template <class Entry>
void DropLongIds(std::vector<Entry>& entries, const char* what, auto... ids) {
    std::erase_if(entries, [&](const Entry& entry) {
        // Every id passed in must be sane; a date, for instance, falls if either its own id or its
        // book's is too long.
        const bool sane = (OutsideText::IsSaneId(entry.*ids) && ...);
        if (!sane)
            OwnDebug::LogError(Format("The catalogue lists {0} with an id too long to be real", what));
        return !sane;
    });
}

} // namespace

void KeepToSaneLengths(ServerStoriesJSONData& catalogue) {
    if (const int cut = Json::CutTexts(catalogue))
        OwnDebug::LogWarning(Format("{0} texts of the catalogue were too long and are cut", cut));
    DropLongIds(catalogue.Books, "a book", &ServerBookData::UniqueID);
    DropLongIds(catalogue.Genres, "a genre", &ServerGenreData::ID);
    // Here only the overlong id goes, without a log line; the genre stays, even if its list ends
    // up empty.
    for (ServerGenreData& genre : catalogue.Genres)
        std::erase_if(genre.Books, [](const QString& id) { return !OutsideText::IsSaneId(id); });
    DropLongIds(catalogue.DatesConfig.Dates, "a date", &ServerDatingData::ID, &ServerDatingData::BookID);
    DropLongIds(catalogue.FDP_Books, "a free day pass", &ServerFDPData::BookID);
}

void LeaveOutUnsoundAmounts(ServerStoriesJSONData& catalogue) {
    CalendarRules::LeaveOutUnsoundGifts(catalogue.CalendarData);
    LeaveOutUnsoundAmounts(catalogue.HardOffers);
    Social_RewardsData& bonuses = catalogue.socialData.rewardsData;
    // The pairs hold pointers, so the reset below reaches the catalogue itself. One unsound amount
    // clears the whole bonus, diamonds and tickets alike.
    for (const auto& [name, bonus] :
         {std::pair("registrationBonus", &bonuses.registrationBonus),
          std::pair("storyPassBonus", &bonuses.storyPassBonus),
          std::pair("firstBuyBonus", &bonuses.firstBuyBonus), std::pair("groupBonus", &bonuses.groupBonus)}) {
        if (!Balances::AreSane(QString("The social ") + name, {bonus->diamonds, bonus->tickets}))
            *bonus = {};
    }
}

std::optional<DateTime> ParseCatalogueDate(const QString& text) {
    const QString date = text.trimmed();
    // Takes only texts with a numeric offset: "2021-12-31T18:00:00+03:00" becomes 15:00 UTC. The
    // others fall through to the readings below.
    if (const QDateTime zoned = QDateTime::fromString(date, Qt::ISODate);
        zoned.timeSpec() == Qt::OffsetFromUTC)
        return DateTime::FromUnixMilliseconds(zoned.toMSecsSinceEpoch());
    if (const auto iso = DateTime::FromIso(date))
        return iso;
    // The separator settles the order of day and month: "3.4.2021" is 3 April, "3/4/2021" is March
    // 4.
    for (const QString day : {"yyyy-M-d", "d.M.yyyy", "M/d/yyyy"}) {
        for (const char* time : {" H:mm:ss", " H:mm", ""}) {
            if (const auto parsed = DateTime::Parse(date, day + time))
                return parsed;
        }
    }
    return std::nullopt;
}

} // namespace fablewick
