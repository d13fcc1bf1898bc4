#pragma once

#include <QString>

/// The platform's debug log: one line a message on standard error, in the category "fablewick".
namespace fablewick::Log {

void Info(const QString& line);
void Warning(const QString& line);
void Error(const QString& line);

} // namespace fablewick::Log
