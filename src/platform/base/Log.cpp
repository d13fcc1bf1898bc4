#include "platform/base/Log.h"

#include <QLoggingCategory>

namespace fablewick::Log {
namespace {
Q_LOGGING_CATEGORY(category, "fablewick")
}

void Info(const QString& line) {
    qCInfo(category).noquote() << line;
}

void Warning(const QString& line) {
    qCWarning(category).noquote() << line;
}

void Error(const QString& line) {
    qCCritical(category).noquote() << line;
}

} // namespace fablewick::Log
