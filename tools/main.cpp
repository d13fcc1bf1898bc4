/*
 * Runs the packer once on two folders and turns the outcome into an exit status: 0 when it packed,
 * 1 when it failed and 2 when the command line could not be used. Warnings go to standard error
 * and leave the status as it is.
 */
#include "core/log/OwnDebug.h"
#include "tools/Packer.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

namespace {

int Fail(const QString& message, int status) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    // Covers need fonts, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while the application is made, so the variable above has to be set by
    // then.
    const QGuiApplication application(argc, argv);
    // The story engine's parsers log what they cannot read; the packer says it once, with its place.
    fablewick::OwnDebug::logAll = false;
    fablewick::OwnDebug::runtimePlatforms.clear();

    QCommandLineParser parser;
    parser.setApplicationDescription("Packs books and their catalogue into a tree for a web server.");
    const QCommandLineOption help = parser.addHelpOption();
    // The default day is taken in UTC, so it does not depend on the machine's time zone.
    parser.addOption({"today", "The day that the catalogue's dates are counted from.", "yyyy-mm-dd",
                      QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate)});
    parser.addPositionalArgument("SOURCES", "The folder that holds catalogue.json.");
    parser.addPositionalArgument("OUTPUT", "The folder in which to write content/ and shipped/.");
    if (!parser.parse(application.arguments()))
        return Fail(parser.errorText(), 2);
    // showHelp() ends the process, so a call for help does not reach the check for two folders.
    if (parser.isSet(help))
        parser.showHelp();

    const QStringList folders = parser.positionalArguments();
    const QDate today = QDate::fromString(parser.value("today"), Qt::ISODate);
    if (folders.size() != 2 || !today.isValid())
        return Fail("Usage: fablewick-pack SOURCES OUTPUT [--today yyyy-mm-dd]", 2);

    const auto [packed, warnings] = fablewick::pack::Pack(folders[0], folders[1], today);
    for (const QString& warning : warnings)
        std::fprintf(stderr, "%s\n", qUtf8Printable(warning));
    return packed ? 0 : Fail(packed.Message(), 1);
}
