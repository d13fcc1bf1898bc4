#include "core/net/model/ServerStoriesJSONData.h"

#include "economy/model/EconomyData.h"
#include "menu/calendar/model/CalendarRules.h"

#include <QDateTime>

namespace fablewick {

void LeaveOutUnsoundAmounts(ServerStoriesJSONData& catalogue) {
    CalendarRules::LeaveOutUnsoundGifts(catalogue.CalendarData);
    LeaveOutUnsoundAmounts(catalogue.HardOffers);
    Social_RewardsData& bonuses = catalogue.socialData.rewardsData;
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
    if (const QDateTime zoned = QDateTime::fromString(date, Qt::ISODate);
        zoned.timeSpec() == Qt::OffsetFromUTC)
        return DateTime::FromUnixMilliseconds(zoned.toMSecsSinceEpoch());
    if (const auto iso = DateTime::FromIso(date))
        return iso;
    for (const QString day : {"yyyy-M-d", "d.M.yyyy", "M/d/yyyy"}) {
        for (const char* time : {" H:mm:ss", " H:mm", ""}) {
            if (const auto parsed = DateTime::Parse(date, day + time))
                return parsed;
        }
    }
    return std::nullopt;
}

} // namespace fablewick
