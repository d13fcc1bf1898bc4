// Coverage-guided fuzzing of what the application reads from outside. FABLEWICK_FUZZ names the input:
// state, catalogue, chat, package, script or frame. See docs/faults.md.

#include "chatstories/reading/model/StoryModel.h"
#include "chatstories/reading/protocol/ChatFieldLimits.h"
#include "core/net/model/ServerStoriesJSONData.h"
#include "core/state/model/SaveDocument.h"
#include "platform/net/SocketIoProtocol.h"
#include "platform/storage/Package.h"
#include "social/protocol/SocialFieldLimits.h"
#include "tests/faults/ScriptJudge.h"

#include <cstdio>
#include <cstdlib>

namespace fablewick {
namespace {

void Check(bool sound, const char* what) {
    if (!sound) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

void SavedState(const QByteArray& bytes) {
    const DocumentContext context{.groupsOfAnOldPlayer = [] { return std::vector<ABTestUserData>(); }};
    const auto state = ReadSaveDocument(bytes, context);
    if (!state)
        return;
    Check(std::min(state->Currencies.Diamonds, state->Currencies.Keys) >= 0, "a negative balance");
    const QByteArray saved = WriteSaveDocument(*state);
    const auto again = ReadSaveDocument(saved, context);
    Check(again && WriteSaveDocument(*again) == saved, "a saved state that does not read back");
}

template <class Record>
void Document(const QByteArray& bytes) {
    if (const auto record = Json::Read<Record>(bytes))
        Check(bool(Json::Read<Record>(Json::Write(*record))), "a record that does not read back");
}

void APackage(const QByteArray& bytes) {
    const auto package = Package::FromBytes(bytes);
    if (!package)
        return;
    for (const QString& path : (*package)->AssetPaths())
        (void)(*package)->Read(path);
}

void AScript(const QByteArray& bytes) {
    Check(JudgeScript(QString::fromUtf8(bytes)), "an answer dearer than the purse allowed");
}

void AFrame(const QByteArray& bytes) {
    const auto frame = SocketIo::Decode(QString::fromUtf8(bytes));
    if (!frame || frame->kind != SocketIo::Frame::Event)
        return;
    const auto again = SocketIo::Decode(SocketIo::Encode(*frame));
    Check(again && again->event == frame->event, "an event that does not pass on");
    // The clients refuse a field beyond its limit, and the log gets only a short start of it and nothing
    // of a secret. The small table is there for limits that the fuzzer reaches quickly.
    constexpr Json::FieldLimit small[] = {{"secret_token", 8, true}, {"rows", 4}};
    for (const Json::FieldLimits& table :
         {Json::FieldLimits{small, 16}, SocialFieldLimits, chat::ChatFieldLimits}) {
        const QString refusal = Json::Oversized(frame->data, table);
        Check(refusal.size() <= 200, "a refusal that logs more than the start of a field");
        Check(!refusal.startsWith("secret_token is") || !refusal.contains("beginning"),
              "a secret in the log");
    }
}

} // namespace
} // namespace fablewick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fablewick;
    static const QByteArray input = qgetenv("FABLEWICK_FUZZ");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (input == "state")
        SavedState(bytes);
    else if (input == "catalogue")
        Document<ServerStoriesJSONData>(bytes);
    else if (input == "chat")
        Document<chat::StoryModel::ChapterData>(bytes), Document<chat::StoryModel::Data>(bytes);
    else if (input == "package")
        APackage(bytes);
    else if (input == "script")
        AScript(bytes);
    else if (input == "frame")
        AFrame(bytes);
    else
        Check(false, "FABLEWICK_FUZZ is one of state, catalogue, chat, package, script, frame");
    return 0;
}
