/*
 * Takes over Qt's message handler, keeps the messages of the running test and turns foreign
 * warnings into test failures. The handler fills the shared lists, and a test listener resets them
 * before each test and prints the tail after a failed one. Install has to run before the tests do.
 */
#include "tests/support/LogCapture.h"

#include "tests/support/Testing.h"

#include <mutex>

namespace fablewick {
namespace {

constexpr qsizetype LinesShownOnFailure = 40;

// Qt calls the handler on whichever thread logs, so it holds this while it works on the lists.
std::mutex mutex;
QStringList lines;
QStringList allowedWarnings;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const bool echo = qEnvironmentVariableIsSet("FABLEWICK_TEST_LOG");
    const std::lock_guard lock(mutex);
    lines += message;
    // A fatal message is printed at once, because Qt aborts when the handler returns and no test
    // end follows.
    if (echo || type == QtFatalMsg)
        std::cerr << message << '\n';

    // The application's own warnings are only collected, so tests can provoke them and look for
    // them.
    const bool ours = qstrcmp(context.category, "fablewick") == 0;
    const bool allowed =
        std::ranges::any_of(allowedWarnings, [&](const QString& text) { return message.contains(text); });
    if (!ours && !allowed && (type == QtWarningMsg || type == QtCriticalMsg))
        ADD_FAILURE() << "Qt warned: " << message;
}

class Listener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        LogCapture::Clear();
        // Some Qt modules ask for a login session's runtime folder, which a build machine lacks.
        allowedWarnings = {"XDG_RUNTIME_DIR"};
        // Qt says this of its own buffered write when a test's server goes away just before it.
        allowedWarnings += "QNativeSocketEngine::write() was not called in";
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        // The minimum keeps last() within the list: 60 lines print the final 40, and 5 lines print
        // all 5.
        if (test.result()->Failed() && !lines.isEmpty())
            std::cout << "The log ended with:\n  "
                      << lines.last(std::min(lines.size(), LinesShownOnFailure)).join("\n  ") << '\n';
    }
};

} // namespace

void LogCapture::Install() {
    qInstallMessageHandler(Handle);
    // The listener list takes ownership, so nothing here deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new Listener);
}

const QStringList& LogCapture::Lines() {
    return lines;
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex);
    lines.clear();
}

void LogCapture::AllowWarning(const QString& text) {
    const std::lock_guard lock(mutex);
    allowedWarnings += text;
}

} // namespace fablewick
