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
    ASSERT_TRUE(
        WriteFile(folder.filePath("s"), "# ours\nnet.timeout = 3\n\ncontent.url=https://a.example/?x=1\n"));
    const auto line =
        CommandLine::Parse({"--settings", folder.filePath("s"), "--set=net.timeout=4", "--tester",
                            "--language", "de_AT", "--platform", "ios", "--size", "600x800"});
    ASSERT_TRUE(line) << line.Message();
    EXPECT_EQ(line->options.settings.Number("net.timeout"), 4);
    EXPECT_EQ(line->options.settings.Text("content.url"), "https://a.example/?x=1");
    EXPECT_TRUE(line->options.settings.Flag("tester"));
    EXPECT_EQ(line->options.device.language, "de");
    EXPECT_EQ(line->options.device.platform, PlatformKind::iOS);
}

TEST(CommandLines, RefuseWhatIsWrongInOneLineThatNamesIt) {
    const std::pair<QStringList, const char*> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--tester=no"}, "--tester=no"},
        {{"--data-dir"}, "needs a value"},
        {{"--set", "no.such=1"}, "no.such"},
        {{"--set", "tester"}, "KEY=VALUE"},
        {{"--set", "net.timeout=soon"}, "soon"},
        {{"--set", "content.url=file:///tmp"}, "http or https"},
        {{"--set", "chat.port=70000"}, "port"},
        {{"--settings", "/no/such/file"}, "/no/such/file"},
        {{"--size", "800x450"}, "800x450"},
        {{"--platform", "toaster"}, "toaster"},
    };
    for (const auto& [arguments, expected] : cases) {
        const auto line = CommandLine::Parse(arguments);
        ASSERT_FALSE(line) << arguments.join(u' ');
        EXPECT_THAT(line.Message(), testing::AllOf(HasText(expected), testing::Not(HasText("\n"))));
    }
}

TEST(CommandLines, EverySettingIsListedOnceWithADefaultThatItAccepts) {
    const Settings defaults = DefaultSettings();
    const QString help = CommandLine::HelpText();
    for (const Setting& setting : defaults.Known()) {
        EXPECT_TRUE(DefaultSettings().Assign(Format("{0}={1}", setting.key, setting.defaultValue)))
            << setting.key;
        EXPECT_EQ(help.count(Format("  {0}=", setting.key)), 1) << setting.key;
    }
}

} // namespace
} // namespace fablewick
