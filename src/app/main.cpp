#include "app/CommandLine.h"
#include "app/FirstScene.h"
#include "platform/base/Log.h"
#include "platform/loop/QuitSignals.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QWindow>

#include <cstdio>

using namespace fablewick;

namespace {

constexpr int BadUsage = 2;

int Refuse(const Error& error, int status) {
    std::fprintf(stderr, "fablewick: %s\n", qUtf8Printable(error.message));
    return status;
}

int RunApplication(const PlatformOptions& options, char* programName) {
    // Nodes paint on the main thread, where everything else happens too.
    qputenv("QSG_RENDER_LOOP", "basic");
    qSetMessagePattern("%{time hh:mm:ss.zzz} %{type}: %{message}");
    Log::CapEveryLine();
    int argc = 1;
    QGuiApplication application(argc, &programName);

    const SystemClock clock;
    bool reload = false;
    // Taking the scene and the platform down takes a second or more (sockets, the network's and the
    // media's threads); the player has left already, so the window goes at once.
    const auto quit = [&reload] {
        reload = false;
        for (QWindow* window : QGuiApplication::topLevelWindows())
            window->hide();
        QCoreApplication::quit();
    };
    QuitOnSignals(quit);
    for (;;) {
        const auto created = Platform::Create(options, clock, QRandomGenerator::system()->generate());
        if (!created)
            return Refuse(created.Failure(), EXIT_FAILURE);
        Platform& platform = **created;
        reload = false;
        QObject::connect(&platform.device, &Device::openRequested, &QDesktopServices::openUrl);
        QObject::connect(&platform.device, &Device::quitRequested, &application, quit, Qt::QueuedConnection);
        QObject::connect(
            &platform.device, &Device::reloadRequested, &application,
            [&] {
                reload = true;
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);

        int status = 0;
        {
            FirstScene scene(platform);
            scene.Start();
            platform.loop.RunInRealTime();
            status = QGuiApplication::exec();
        }
        // The scene and the platform are gone, and with them the hold on the data folder.
        if (!reload)
            return status;
    }
}

} // namespace

int main(int argc, char* argv[]) { // NOLINT(bugprone-exception-escape): what reaches here ends the program
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    const auto line = CommandLine::Parse(arguments);
    if (!line)
        return Refuse(line.Failure(), BadUsage);

    switch (line->request) {
    case CommandLine::Request::Help:
        std::fputs(qUtf8Printable(CommandLine::HelpText()), stdout);
        return EXIT_SUCCESS;
    case CommandLine::Request::Version:
        std::puts("Fablewick " FABLEWICK_VERSION);
        return EXIT_SUCCESS;
    case CommandLine::Request::Run:
        break;
    }
    return RunApplication(line->options, argv[0]);
}
