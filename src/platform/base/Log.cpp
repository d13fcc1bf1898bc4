#include "platform/base/Log.h"

#include <QLoggingCategory>

#include <cstdio>

namespace fablewick::Log {
namespace {
Q_LOGGING_CATEGORY(category, "fablewick")

QtMessageHandler passOn = nullptr;

void Capped(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString line = Head(message, LongestLine);
    if (passOn)
        return passOn(type, context, line);
    std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, line)));
}

} // namespace

namespace {

/// Where to cut a text that is longer than that, between whole characters.
qsizetype CutAt(QStringView text, qsizetype kept) {
    return text[kept - 1].isHighSurrogate() ? kept - 1 : kept;
}

} // namespace

QString Head(QStringView text, qsizetype kept) {
    if (text.size() <= kept)
        return text.toString();
    return text.first(CutAt(text, kept)).toString() +
           QStringLiteral("… (%1 characters in all)").arg(text.size());
}

QString Head(QByteArrayView utf8, qsizetype kept) {
    // A character takes four bytes at most, so this much holds what is kept.
    const bool whole = utf8.size() <= kept * 4;
    const QString start = QString::fromUtf8(whole ? utf8 : utf8.first(kept * 4));
    if (whole && start.size() <= kept)
        return start;
    return start.first(CutAt(start, kept)) + QStringLiteral("… (%1 bytes in all)").arg(utf8.size());
}

void Info(const QString& line) {
    qCInfo(category).noquote() << Head(line, LongestLine);
}

void Warning(const QString& line) {
    qCWarning(category).noquote() << Head(line, LongestLine);
}

void Error(const QString& line) {
    qCCritical(category).noquote() << Head(line, LongestLine);
}

void CapEveryLine() {
    static const bool installed = [] {
        passOn = qInstallMessageHandler(Capped);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace fablewick::Log
