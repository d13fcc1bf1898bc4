#pragma once

#include <QString>

/// The platform's debug log: one line a message on standard error, in the category "fablewick". A line
/// keeps its first LongestLine characters, so that no payload from outside reaches the log whole.
namespace fablewick::Log {

constexpr qsizetype LongestLine = 4096;
/// What a line keeps of a payload, so that the words around it fit too.
constexpr qsizetype PayloadHead = 1024;

void Info(const QString& line);
void Warning(const QString& line);
void Error(const QString& line);

/// The first characters of the text, and how long it was. Take it before working on a payload for the
/// log, so that the work is as short as the line.
QString Head(QStringView text, qsizetype kept = PayloadHead);
QString Head(QByteArrayView utf8, qsizetype kept = PayloadHead);

/// Holds every line of the process to LongestLine, Qt's own and QML's included.
void CapEveryLine();

} // namespace fablewick::Log
