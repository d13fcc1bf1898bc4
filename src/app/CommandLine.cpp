/*
 * Turns the program's arguments into the options to run with and the choice between running, help
 * and version. Parse starts from DefaultOptions, finds each argument in the Options table and lets
 * that entry's apply function check the value and write it into the line. Arguments take effect
 * from left to right, so where two fill the same field the later one holds. The first error ends
 * the parse, and the caller gets no options. HelpText prints from the same table, so a new entry
 * shows up there by itself.
 */
#include "app/CommandLine.h"

#include "app/SettingsTable.h"
#include "platform/base/Format.h"

#include <QLocale>
#include <QStandardPaths>

namespace fablewick {
namespace {

Status SetLanguage(CommandLine& line, const QString& value) {
    // Only the leading two or three letters are kept, in lower case: pt-BR gives pt. The rest must
    // still be well formed, so "english" is refused: after three letters only a part that begins
    // with - or _ may follow.
    static const QRegularExpression form("^([A-Za-z]{2,3})([-_][A-Za-z0-9]+)*$");
    const auto match = form.match(value);
    if (!match.hasMatch())
        return Error{Format("--language takes a code such as en or ru, not \"{0}\"", value)};
    line.options.device.language = match.captured(1).toLower();
    return {};
}

Status SetPlatform(CommandLine& line, const QString& value) {
    if (value != "android" && value != "ios")
        return Error{Format("--platform takes android or ios, not \"{0}\"", value)};
    line.options.device.platform = value == "ios" ? PlatformKind::iOS : PlatformKind::Android;
    return {};
}

Status SetSize(CommandLine& line, const QString& value) {
    // toInt gives 0 for text that is not a number, and the limits below refuse 0 on either side.
    // Everything after the first x counts as the height, so 450x800x2 tries to read "800x2", gets
    // 0 and is refused.
    const QSize size(value.section(u'x', 0, 0).toInt(), value.section(u'x', 1).toInt());
    // A width of 450 allows heights from 562.5 to 1125, so 450x800 passes; 800x450 would need a
    // height of at least 1000.
    if (size.width() < 200 || size.height() > 8192 || size.height() < size.width() * 1.25 ||
        size.height() > size.width() * 2.5)
        return Error{Format("--size takes an upright screen such as 450x800, not \"{0}\"", value)};
    line.options.screenSize = size;
    return {};
}

template <class T>
Status Store(T& field, const T& value) {
    field = value;
    return {};
}

struct Option {
    const char* name;
    /// Empty for an option that takes no value.
    QString valueName;
    const char* help;
    // A plain function pointer, so the table's lambdas cannot capture and reach what they change
    // through line.
    Status (*apply)(CommandLine& line, const QString& value);
};

using Line = CommandLine&;
using Value = const QString&;

const Option Options[] = {
    {"--data-dir", "DIR", "where the player's data is kept",
     [](Line line, Value value) { return Store(line.options.dataFolder, value); }},
    {"--settings", "FILE", "a file of KEY=VALUE lines",
     [](Line line, Value value) { return line.options.settings.Load(value); }},
    {"--set", "KEY=VALUE", "one setting; a later one holds over an earlier one",
     [](Line line, Value value) { return line.options.settings.Assign(value); }},
    {"--language", "CODE", "the device's language: ru, en, de, fr, es, ...", SetLanguage},
    {"--platform", "android|ios", "the phone that the desktop plays (android)", SetPlatform},
    {"--app-id", "ID", "the application id, which decides the edition (com.quorvane.fablewick)",
     [](Line line, Value value) { return Store(line.options.device.applicationId, value); }},
    {"--size", "WxH", "the screen's size and shape (450x800)", SetSize},
    {"--tester", "", "the same as --set tester=true",
     [](Line line, Value) { return line.options.settings.Assign("tester=true"); }},
    {"--help", "", "show this text",
     [](Line line, Value) { return Store(line.request, CommandLine::Request::Help); }},
    {"--version", "", "show the version",
     [](Line line, Value) { return Store(line.request, CommandLine::Request::Version); }},
};

PlatformOptions DefaultOptions() {
    // A system locale such as de_AT is cut to de, the form that SetLanguage also leaves.
    // GenericDataLocation does not depend on an application name, which matters because main
    // parses before it creates the QGuiApplication; the program's own folder is therefore added by
    // hand.
    return {
        .settings = DefaultSettings(),
        .device = {.language = QLocale::system().name().section(u'_', 0, 0),
                   .applicationId = "com.quorvane.fablewick"},
        .dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/fablewick",
    };
}

} // namespace

Result<CommandLine> CommandLine::Parse(const QStringList& arguments) {
    CommandLine line{.options = DefaultOptions()};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString name = arguments[i].section(u'=', 0, 0);
        const auto option = std::ranges::find_if(Options, [&](const Option& o) { return name == o.name; });
        // An option without a value must be the whole argument: --help=1 yields the name --help
        // but is refused.
        if (option == std::end(Options) || (option->valueName.isEmpty() && name != arguments[i]))
            return Error{Format("unknown option \"{0}\"; see --help", arguments[i])};

        QString value;
        if (!option->valueName.isEmpty()) {
            // Only the first = separates, so --set=tester=true leaves tester=true. Otherwise the
            // next argument is the value, and i moves past it; beyond the end of the list value()
            // gives an empty string, which the check below reports.
            value = name != arguments[i] ? arguments[i].section(u'=', 1) : arguments.value(++i);
            if (value.isEmpty())
                return Error{Format("{0} needs a value: {1}", name, option->valueName)};
        }
        // --help does not end the loop, so a wrong argument after it still gives an error instead
        // of the help text.
        if (const Status status = option->apply(line, value); !status)
            return status.Failure();
    }
    return line;
}

QString CommandLine::HelpText() {
    QString text = "Usage: fablewick [OPTION]...\n\nEscape is the back key.\n\nOptions:\n";
    for (const Option& option : Options)
        text += Format("  {0} {1}", option.name, option.valueName).leftJustified(28) + option.help + u'\n';
    text += "\nSettings, with their defaults:\n";
    // Built afresh, so the text shows the defaults even when --set or --settings came before
    // --help.
    const Settings defaults = DefaultSettings();
    for (const Setting& setting : defaults.Known())
        text += Format("  {0}={1}\n      {2}\n", setting.key, setting.defaultValue, setting.help);
    return text;
}

} // namespace fablewick
