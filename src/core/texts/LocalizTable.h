#pragma once

#include "platform/json/Record.h"

namespace fablewick {

struct LocalizTableData {
    QString id;
    QString russian;
    QString english;
    QString spanish;
    QString french;
    QString deutsch;
};
BOOST_DESCRIBE_STRUCT(LocalizTableData, (), (id, russian, english, spanish, french, deutsch))

/// The interface's texts. Each feature keeps its own sheet in a texts/ folder beside its code.
struct LocalizTable {
    QString sheetName;
    QString worksheetName;
    std::vector<LocalizTableData> dataArray;

    /// The rows of all built-in sheets together.
    static LocalizTable Load();
};
BOOST_DESCRIBE_STRUCT(LocalizTable, (), (sheetName, worksheetName, dataArray))

} // namespace fablewick
