#include "platform/base/Log.h"

#include <QLoggingCategory>

#include <cstdio>

namespace fablewick::Log {
namespace {
Q_LOGGING_CATEGORY(category, "fablewick")

QtMessageHandler passOn = nullptr;

void Capped(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString line = Head(message);
    if (passOn)
        return passOn(type, context, line);
    std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, line)));
}

} // namespace

namespace {

/// Where to cut a text that is longer than a line, between whole characters.
qsizetype CutAt(QStringView text) {
    return text[LongestLine - 1].isHighSurrogate() ? LongestLine - 1 : LongestLine;
}

} // namespace

QString Head(QStringView text) {
    if (text.size() <= LongestLine)
        return text.toString();
    return text.first(CutAt(text)).toString() + QStringLiteral("… (%1 characters in all)").arg(text.size());
}

QString Head(QByteArrayView utf8) {
    // A character takes four bytes at most, so this much holds a line's worth.
    const bool whole = utf8.size() <= LongestLine * 4;
    const QString start = QString::fromUtf8(whole ? utf8 : utf8.first(LongestLine * 4));
    if (whole && start.size() <= LongestLine)
        return start;
    return start.first(CutAt(start)) + QStringLiteral("… (%1 bytes in all)").arg(utf8.size());
}

void Info(const QString& line) {
    qCInfo(category).noquote() << Head(line);
}

void Warning(const QString& line) {
    qCWarning(category).noquote() << Head(line);
}

void Error(const QString& line) {
    qCCritical(category).noquote() << Head(line);
}

void CapEveryLine() {
    static const bool installed = [] {
        passOn = qInstallMessageHandler(Capped);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace fablewick::Log
