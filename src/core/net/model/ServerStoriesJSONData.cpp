#include "core/net/model/ServerStoriesJSONData.h"

#include <QDateTime>

namespace fablewick {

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
