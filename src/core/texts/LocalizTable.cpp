/*
 * Gathers the rows of the sheets built into the application's resources into one table, in order
 * of file name, and ends the program when a sheet can't be parsed.
 */
#include "core/texts/LocalizTable.h"

#include "platform/json/Json.h"
#include "platform/storage/Files.h"

#include <QDir>

namespace fablewick {

LocalizTable LocalizTable::Load() {
    LocalizTable table;
    for (const QFileInfo& file : QDir(":/Localization/LocalizTable").entryInfoList(QDir::Files, QDir::Name)) {
        auto sheet = Json::Read<LocalizTable>(ReadFile(file.filePath()).ValueOr({}));
        if (!sheet)
            qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(sheet.Message()));
        // Only rows are merged; the sheet names of the result stay empty.
        std::ranges::move(sheet->dataArray, std::back_inserter(table.dataArray));
    }
    return table;
}

} // namespace fablewick
