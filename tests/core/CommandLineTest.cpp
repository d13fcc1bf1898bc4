/*
 * Feeds argument lists and settings files to CommandLine::Parse and checks either the options that
 * come out or the message of the refusal. A value set by --set after a settings file replaces the
 * one from the file. Two tests go straight to DefaultSettings().Assign, which takes the same
 * KEY=VALUE text. Files are written to temporary folders that vanish with their test.
 */
#include "app/CommandLine.h"
#include "app/SettingsTable.h"
#include "platform/base/Format.h"
#include "platform/storage/Files.h"
#include "tests/support/Testing.h"

#include <QTemporaryDir>

namespace fablewick {
namespace {

TEST(CommandLines, ApplyOptionsAndSettingsInOrder) {
    const QTemporaryDir folder;
    // The file mixes a comment, a blank line, spaces around an equals sign and a value with an
    // equals sign of its own, so a line must be split at the first one.
    ASSERT_TRUE(
        WriteFile(folder.filePath("s"), "# ours\nnet.timeout = 3\n\ncontent.url=https://a.example/?x=1\n"));
    const auto line =
        CommandLine::Parse({"--settings", folder.filePath("s"), "--set=net.timeout=4", "--tester",
                            "--language", "de_AT", "--platform", "ios", "--size", "600x800"});
    ASSERT_TRUE(line) << line.Message();
    // The file says 3 and the --set that follows it says 4.
    EXPECT_EQ(line->options.settings.Number("net.timeout"), 4);
    EXPECT_EQ(line->options.settings.Text("content.url"), "https://a.example/?x=1");
    EXPECT_TRUE(line->options.settings.Flag("tester"));
    // The country is cut off: de_AT gives de.
    EXPECT_EQ(line->options.device.language, "de");
    EXPECT_EQ(line->options.device.platform, PlatformKind::iOS);
}

TEST(CommandLines, RefuseWhatIsWrongInOneLineThatNamesIt) {
    // Each row pairs the arguments with a text that the message must hold, often the very piece
    // that was refused.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--tester=no"}, "--tester=no"},
        {{"--data-dir"}, "needs a value"},
        {{"--set", "no.such=1"}, "no.such"},
        {{"--set", "tester"}, "KEY=VALUE"},
        {{"--set", "net.timeout=soon"}, "soon"},
        {{"--set", "content.url=file:///tmp"}, "http or https"},
        {{"--set", "chat.port=70000"}, "port"},
        {{"--set", "net.timeout=0"}, "above 0"},
        {{"--set", "time.servers=127.0.0.1:99999"}, "127.0.0.1:99999"},
        {{"--set", "time.servers=,,,"}, "host[:port]"},
        {{"--set", "time.servers=a.example:123,"}, "host[:port]"},
        {{"--set", "time.servers=a.example:0"}, "port"},
        {{"--set", "time.servers=a.example:"}, "port"},
        {{"--set", "time.servers=http://a.example/"}, "host[:port]"},
        {{"--set", "time.servers=a b"}, "host[:port]"},
        {{"--set", "chat.host="}, "host"},
        {{"--set", "chat.host=a.example:80"}, "host"},
        {{"--set", "chat.host=a.example/x"}, "host"},
        {{"--settings", "/no/such/file"}, "/no/such/file"},
        {{"--settings", "/dev/zero"}, "not a regular file"},
        {{"--settings", "/tmp"}, "not a regular file"},
        {{"--size", "800x450"}, "800x450"},
        {{"--platform", "toaster"}, "toaster"},
    };
    for (const auto& [arguments, expected] : cases) {
        const auto line = CommandLine::Parse(arguments);
        ASSERT_FALSE(line) << arguments.join(u' ');
        EXPECT_THAT(line.Message(), testing::AllOf(HasText(expected), testing::Not(HasText("\n"))));
    }
}

TEST(CommandLines, TakeOnlyASettingsFileOfSaneSize) {
    const QTemporaryDir folder;
    const QByteArray line = "net.timeout=3\n";
    // The line has 14 bytes. With the limit of 65536 that the message below names, 4681 copies
    // make 65534 bytes and fit, while one more copy makes 65548. Repeating one key in a file is
    // accepted.
    ASSERT_TRUE(WriteFile(folder.filePath("large"), line.repeated(Settings::LargestFile / line.size())));
    ASSERT_TRUE(
        WriteFile(folder.filePath("too large"), line.repeated(Settings::LargestFile / line.size() + 1)));
    EXPECT_TRUE(CommandLine::Parse({"--settings", folder.filePath("large")}));
    EXPECT_THAT(CommandLine::Parse({"--settings", folder.filePath("too large")}).Message(),
                HasText("more than 65536 bytes"));
}

TEST(CommandLines, TakeTimeServersAndHostsInTheirUsualForms) {
    // An empty server list is accepted, although one made of bare commas is refused above. An IPv6
    // address stands in brackets where a port follows, and bare as a chat host.
    for (const char* assignment :
         {"time.servers=", "time.servers=a.example", "time.servers=a.example:123, 10.0.0.1:65535,[::1]:9",
          "chat.host=a.example", "chat.host=::1", "chat.host=10.0.0.1"})
        EXPECT_TRUE(DefaultSettings().Assign(assignment)) << assignment;
}

TEST(CommandLines, EverySettingIsListedOnceWithADefaultThatItAccepts) {
    const Settings defaults = DefaultSettings();
    const QString help = CommandLine::HelpText();
    for (const Setting& setting : defaults.Known()) {
        EXPECT_TRUE(DefaultSettings().Assign(Format("{0}={1}", setting.key, setting.defaultValue)))
            << setting.key;
        // The two spaces and the equals sign tie the count to the key's own entry, so a mention of
        // the key in running text does not add to it.
        EXPECT_EQ(help.count(Format("  {0}=", setting.key)), 1) << setting.key;
    }
}

} // namespace
} // namespace fablewick
