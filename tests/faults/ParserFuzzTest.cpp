// Damaged input is refused or read; it never crashes its reader.

#include "core/state/model/SaveDocument.h"
#include "platform/net/SocketIoProtocol.h"
#include "platform/scene/DataTemplate.h"
#include "platform/storage/Files.h"
#include "platform/storage/Package.h"
#include "tests/faults/Mutator.h"
#include "tests/faults/ScriptJudge.h"
#include "tests/faults/Seeds.h"
#include "tests/support/journey/Journey.h"
#include "tools/Archive.h"

#include <QDir>

namespace fablewick {
namespace {

using Damaged = Journey;

TEST_F(Damaged, SavedStateThatIsAcceptedCanBeSavedAndReadAgain) {
    PrepareReturningPlayer([](SaveLoadData& state) { ReadUpTo(state, "Verdane_1", 1); });
    const QByteArray sound = SavedDocument();
    const DocumentContext context{.groupsOfAnOldPlayer = [] { return std::vector<ABTestUserData>(); }};
    for (const int seed : Seeds(500)) {
        // Each seed gets its own mutator, so a failing round can be repeated without those before
        // it.
        const auto state = ReadSaveDocument(Mutator(seed).Document(sound), context);
        if (!state)
            continue;
        // The smaller of the two stands for both: neither currency may be read as negative.
        ASSERT_GE(std::min(state->Currencies.Diamonds, state->Currencies.Keys), 0) << "seed " << seed;
        const QByteArray saved = WriteSaveDocument(*state);
        const auto again = ReadSaveDocument(saved, context);
        ASSERT_TRUE(again) << "seed " << seed << ": " << again.Message();
        // Compared with the first writing and not with the damaged text, since reading may already
        // have dropped or mended something. From then on, writing and reading must change nothing.
        ASSERT_EQ(WriteSaveDocument(*again), saved) << "seed " << seed;
    }
}

TEST_F(Damaged, PackageNeverGivesWrongBytes) {
    // Both entries hold the same 360 bytes, so the check below needs no knowledge of which entry a
    // damaged path belongs to.
    const QByteArray text = QByteArray("Once upon a time. ").repeated(20);
    const QString file = TemporaryPath("package");
    ASSERT_TRUE(pack::WriteArchive(file, {{"Bin/Meta.json", text}, {"Places/Wood.png", text}}));
    const QByteArray sound = *ReadFile(file);
    for (const int seed : Seeds(2000)) {
        const auto package = Package::FromBytes(Mutator(seed).Bytes(sound));
        if (!package)
            continue;
        // A read that fails falls back to the expected text and passes. Only bytes that are handed
        // out and differ fail the test.
        for (const QString& path : (*package)->AssetPaths())
            ASSERT_EQ((*package)->Read(path).ValueOr(text), text) << "seed " << seed;
    }
}

TEST_F(Damaged, TemplateIsBuiltOrLeavesNothingBehind) {
    const QDir book(server.Options().packedFolder + "/content/android/release/harrowin_1");
    // Sorted by time with the newest first, so the latest build of the package is taken. At least
    // one must exist.
    const auto package =
        *Package::Open(book.entryInfoList({"*_baseresources_*"}, QDir::Files, QDir::Time).at(0).filePath());
    const QByteArray sound = *package->ReadText("UI_Harrowin_1");
    LaunchAsReturningPlayer();
    Node& parent = platform().stage.Canvas(1000, "Templates");
    for (const int seed : Seeds(60)) {
        const auto root = LoadDataTemplate(Mutator(seed).Document(sound), parent, {});
        // A frame runs whether or not the template was accepted, so half-built nodes meet the loop
        // too.
        Step();
        if (root) {
            // Grabbing the window makes the stage draw the damaged tree, which building it alone
            // would not do.
            platform().stage.grabWindow();
            (*root)->Destroy();
            Step();
        }
        // All rounds share this parent, so a node left behind would also spoil the next one.
        ASSERT_THAT(parent.Children(), testing::IsEmpty()) << "seed " << seed;
    }
}

TEST(DamagedScript, IsJudgedWithoutACrash) {
    // The judge sets Story.low to INT_MIN, so these reach the edges of int even undamaged:
    // -2147483648 divided by -1 would be 2147483648, one more than int can hold.
    const char* const scripts[] = {"Currency.Wit >= 2 && Story.met == true || Currency.Wit != Story.low",
                                   "Currency.Premium -= 10; Story.met = false;\nStory.low /= 1;",
                                   "Story.low /= -1",
                                   "premium -= 2147483647",
                                   "wit > 2147483647",
                                   "wit < -2147483648",
                                   "t12;"};
    for (const int seed : Seeds(5000)) {
        Mutator mutator(seed);
        // The choice of script and its damage come from the same generator, so the seed alone
        // brings back the failing text.
        const QString script = mutator.Bytes(mutator.OneOf(scripts));
        ASSERT_TRUE(JudgeScript(script)) << "an answer dearer than the purse allowed: " << script;
    }
}

TEST(DamagedSocketFrame, IsRefusedOrSurvivesBeingSentOn) {
    const char* const frames[] = {R"(0{"sid":"a","pingInterval":25000,"pingTimeout":20000})",
                                  R"(40{"sid":"b"})",
                                  R"(42["reward",{"id":17,"list":[1,"two",null]}])",
                                  R"(42/other,7["event"])",
                                  R"(44{"message":"no"})",
                                  "2"};
    for (const int seed : Seeds(10000)) {
        Mutator mutator(seed);
        const QString text = mutator.Bytes(mutator.OneOf(frames));
        const auto frame = SocketIo::Decode(text);
        // Refused frames and other kinds end here, as only events are encoded again.
        if (!frame || frame->kind != SocketIo::Frame::Event)
            continue;
        // What was decoded from damaged text must encode to a frame that decodes again with the
        // same event name. Names with odd characters are the hard case.
        const auto again = SocketIo::Decode(SocketIo::Encode(*frame));
        ASSERT_TRUE(again) << text;
        ASSERT_EQ(again->event, frame->event) << text;
    }
}

} // namespace
} // namespace fablewick
