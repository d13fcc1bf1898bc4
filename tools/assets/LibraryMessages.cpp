/*
 * Sends Qt's messages on a thread to the innermost living object there, and on to the handler that
 * was in place before when there is none. Objects nest through outer_, so each must be destroyed
 * on the thread that made it, in the reverse order of making.
 */
#include "tools/assets/LibraryMessages.h"

#include <QRegularExpression>

#include <cstdio>
#include <mutex>

namespace fablewick::pack {
namespace {

thread_local LibraryMessages* catching = nullptr;
QtMessageHandler passOn = nullptr;

} // namespace

LibraryMessages::LibraryMessages() : outer_(catching) {
    // The handler serves the whole process, so it is installed once and stays after the last
    // object is gone.
    static std::once_flag installed;
    std::call_once(installed, [] { passOn = qInstallMessageHandler(&LibraryMessages::Catch); });
    catching = this;
}

LibraryMessages::~LibraryMessages() {
    catching = outer_;
}

void LibraryMessages::Catch(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A fatal message ends the process, so it has to be seen now.
    if (catching && type != QtFatalMsg)
        catching->lines_ << message;
    else if (passOn)
        passOn(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
}

std::pair<QString, QString> LibraryMessages::Placed(const QString& file, const QString& line) {
    static const QRegularExpression position(R"(^<input>:(\d+):\d+: (.*)$)");
    if (const auto match = position.match(line); match.hasMatch())
        return {file + ':' + match.captured(1), match.captured(2)};
    return {file, line};
}

} // namespace fablewick::pack
