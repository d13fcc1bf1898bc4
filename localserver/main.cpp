/*
 * Starts the server, or moderates the data that one has kept, as the command line asks. main
 * parses the options once for both: no command leads to Serve, which runs the event loop until the
 * program quits, and "moderate" leads to RunModeration, which works on the data folder directly
 * and ends. Standard output carries what the caller asked for, the client settings or the
 * moderator's report, while reasons for failing go to standard error through Refuse, whose result
 * becomes the exit status.
 */
#include "localserver/LocalServer.h"
#include "localserver/chat/Moderation.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/loop/QuitSignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

using namespace fablewick;
using namespace fablewick::server;

namespace {

// Sets a command that could not be carried out as written apart from EXIT_FAILURE, which tells of
// a server or data folder that did not open.
constexpr int BadUsage = 2;

int Refuse(const QString& reason, int status) {
    std::fprintf(stderr, "fablewick-server: %s\n", qUtf8Printable(reason));
    return status;
}

Result<ServerOptions> ReadOptions(const QCommandLineParser& parser) {
    ServerOptions options{.packedFolder = parser.value("packed"), .dataFolder = parser.value("data-dir")};
    if (!options.address.setAddress(parser.value("bind")))
        return Error{Format("--bind takes an IP address, not \"{0}\"", parser.value("bind"))};
    if (parser.isSet("first-port")) {
        const quint16 first = parser.value("first-port").toUShort();
        // toUShort gives 0 for text that is no number and for numbers above 65535, so one test
        // catches both. The upper bound leaves room for five ports: 65531 + 4 is 65535, the last
        // there is.
        if (first == 0 || first > 65'531)
            return Error{Format("--first-port takes a port, not \"{0}\"", parser.value("first-port"))};
        options.ports = {first, quint16(first + 1), quint16(first + 2), quint16(first + 3),
                         quint16(first + 4)};
    }
    return options;
}

/// Prints the settings that point the application at this server: a file for its --settings.
void Announce(const QHostAddress& address, const Ports& ports) {
    const QString host = address == QHostAddress::AnyIPv4 ? "127.0.0.1" : address.toString();
    std::fputs(qUtf8Printable(ClientSettings(host, ports).join(u'\n') + u'\n'), stdout);
    // Into a pipe or a file the output is buffered, and the server runs on: without the flush a
    // waiting script would not see the settings.
    std::fflush(stdout);
}

int Serve(const ServerOptions& options) {
    // Declared before the server that uses it, so it is destroyed after it.
    const SystemClock clock;
    const auto server = LocalServer::Start(options, clock);
    if (!server)
        return Refuse(server.Message(), EXIT_FAILURE);
    const Ports ports = (*server)->ListeningPorts();
    const QString folder = QFileInfo(options.dataFolder).absoluteFilePath();
    Log::Info(Format("Fablewick server {0} started on {1}, with its data in {2}: content {3}, time {4}, "
                     "social {5}, chat {6}, chat content {7}",
                     FABLEWICK_VERSION, options.address.toString(), folder, ports.content, ports.time,
                     ports.social, ports.chat, ports.chatContent));
    // Printed once the server listens, so whoever reads the settings can connect at once, and with
    // the ports it reports, not those asked for.
    Announce(options.address, ports);
    QuitOnSignals(&QCoreApplication::quit);
    const int status = QCoreApplication::exec();
    // Null when the loop ended without a signal; the log line then names none.
    const char* signal = QuitSignalName();
    Log::Info(Format("Fablewick server stopped{0}, with its data in {1}",
                     signal ? QString(" on ") + signal : "", folder));
    return status;
}

/// Moderates what a server keeps in its data folder, which it never makes: a folder without a server's
/// database is most likely not the one that the server was started with.
int RunModeration(const ServerOptions& options, const QStringList& arguments) {
    const QString folder = QFileInfo(options.dataFolder).absoluteFilePath();
    if (!QFileInfo(folder + "/server.db").isFile())
        return Refuse(
            Format("{0} holds no server's data: give the --data-dir that the server was started with",
                   folder),
            EXIT_FAILURE);
    const auto records = Records::Open(folder);
    if (!records)
        return Refuse(records.Message(), EXIT_FAILURE);
    ChatStore store(**records, options.packedFolder, folder);
    const auto report = Moderate(store, folder, arguments);
    if (!report)
        return Refuse(report.Message(), BadUsage);
    std::fputs(qUtf8Printable(*report), stdout);
    // What changed the server's data is logged too, dated, as the server logs what its clients change.
    if (QStringList{"release", "return", "close"}.contains(arguments.value(0)))
        Log::Info("The moderator's command: " + report->trimmed());
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char* argv[]) {
    // Has to exist before the options are described, as the default for "packed" asks it for the
    // program's folder.
    const QCoreApplication application(argc, argv);
    qSetMessagePattern("%{time yyyy-MM-dd hh:mm:ss.zzz t} server %{type}: %{message}");
    Log::CapEveryLine();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Stands in for Fablewick's content, time, social and chat-stories servers.");
    parser.addOptions({
        {"data-dir", "Where what players sent is kept.", "DIR",
         QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/fablewick-server"},
        {"packed", "The packer's output.", "DIR", QCoreApplication::applicationDirPath()},
        {"bind", "The address to listen on (127.0.0.1).", "ADDRESS", "127.0.0.1"},
        {"first-port", "Listen on this port and the next four, not on the usual ones.", "PORT"},
        {"help", "Show this text."},
    });
    parser.addPositionalArgument(
        "command", QString("None serves. To moderate chat stories:\n") + ModerationUsage, "[command]");
    // A remark such as "-5:Why?" is then one unknown option, not five.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // parse hands errors back, so they can end with BadUsage; process would end the program by
    // itself.
    if (!parser.parse(QCoreApplication::arguments()))
        return Refuse(parser.errorText(), BadUsage);
    // showHelp does not return. Coming before ReadOptions, it works even beside a wrong --bind.
    if (parser.isSet("help"))
        parser.showHelp();
    const auto options = ReadOptions(parser);
    if (!options)
        return Refuse(options.Message(), BadUsage);
    // The match proves that there is a first argument, so sliced(1) stays within the list.
    if (parser.positionalArguments().value(0) == "moderate")
        return RunModeration(*options, parser.positionalArguments().sliced(1));
    if (!parser.positionalArguments().isEmpty())
        return Refuse(Format("unknown command \"{0}\"", parser.positionalArguments().front()), BadUsage);
    return Serve(*options);
}
