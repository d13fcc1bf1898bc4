#include "platform/loop/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace fablewick {
namespace {

/// The signal handler's end and the loop's end of one pipe.
int Pipe[2] = {-1, -1};

Action& Quit() {
    static Action quit;
    return quit;
}

/// The signal that asked for the quit, once the loop has read it.
int Received = 0;

/// Only what is safe in a signal handler: one byte into the pipe, which names the signal.
void Wake(int signal) {
    const int saved = errno;
    const char byte = char(signal);
    std::ignore = ::write(Pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void QuitOnSignals(Action quit) {
    Quit() = std::move(quit);
    if (Pipe[0] >= 0 || ::pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(Pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[64];
        for (ssize_t read = 0; (read = ::read(Pipe[0], bytes, sizeof bytes)) > 0;)
            Received = bytes[read - 1];
        if (Quit())
            Quit()();
    });
    struct sigaction action {};
    action.sa_handler = Wake;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

const char* QuitSignalName() {
    switch (Received) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    default:
        return nullptr;
    }
}

} // namespace fablewick
