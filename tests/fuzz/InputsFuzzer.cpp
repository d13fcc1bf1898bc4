// Coverage-guided fuzzing of what the application reads from outside. FABLEWICK_FUZZ names the input:
// state, catalogue, chat, package, script or frame. See docs/faults.md.

#include "chatstories/reading/model/StoryModel.h"
#include "core/net/model/ServerStoriesJSONData.h"
#include "core/state/model/SaveDocument.h"
#include "economy/model/EconomyData.h"
#include "platform/net/SocketIoProtocol.h"
#include "platform/storage/Package.h"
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
    for (const int balance : {state->Currencies.Diamonds, state->Currencies.Keys})
        Check(balance == Balances::Bounded(balance), "a balance out of its bounds");
    const QByteArray saved = WriteSaveDocument(*state);
    const auto again = ReadSaveDocument(saved, context);
    Check(again && WriteSaveDocument(*again) == saved, "a saved state that does not read back");
}

void Catalogue(const QByteArray& bytes) {
    auto catalogue = Json::Read<ServerStoriesJSONData>(bytes);
    if (!catalogue)
        return;
    LeaveOutUnsoundAmounts(*catalogue);
    for (const GiftCalendarDayServerData& gift : catalogue->CalendarData.GiftsList)
        Check(Balances::IsSane(gift.Count), "an unsound gift");
    for (const HardOffers_Offer& pack : catalogue->HardOffers.Offers)
        Check(Balances::IsSane(pack.DiamondsCount) && Balances::IsSane(pack.TicketsCount), "an unsound pack");
    for (const AB_Configuration& variant : catalogue->HardOffers.AB_Variants)
        Check(Balances::IsSane(variant.StartOfferBonus), "an unsound bonus");
    const Social_RewardsData& bonuses = catalogue->socialData.rewardsData;
    for (const Social_RewardData& bonus :
         {bonuses.registrationBonus, bonuses.storyPassBonus, bonuses.firstBuyBonus, bonuses.groupBonus})
        Check(Balances::IsSane(bonus.diamonds) && Balances::IsSane(bonus.tickets), "an unsound bonus");
    Check(bool(Json::Read<ServerStoriesJSONData>(Json::Write(*catalogue))),
          "a catalogue that does not read back");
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
        Catalogue(bytes);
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
