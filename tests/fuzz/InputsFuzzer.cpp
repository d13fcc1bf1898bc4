// Coverage-guided fuzzing of what the application reads from outside. FABLEWICK_FUZZ names the input:
// state, catalogue, chat, package, script, frame or template. See docs/faults.md.

#include "chatstories/reading/model/StoryModel.h"
#include "chatstories/reading/protocol/ChatFieldLimits.h"
#include "core/net/model/ServerStoriesJSONData.h"
#include "core/state/model/SaveDocument.h"
#include "economy/model/EconomyData.h"
#include "platform/base/OutsideText.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/SocketIoProtocol.h"
#include "platform/scene/DataTemplate.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Label.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Package.h"
#include "social/protocol/SocialFieldLimits.h"
#include "tests/faults/ScriptJudge.h"

#include <QGuiApplication>
#include <QPolygonF>

#include <cstdio>
#include <cstdlib>

namespace fablewick {
namespace {

// Aborts instead of returning a result, because the fuzzing engine records an abort as a crash and
// keeps the input that led to it.
void Check(bool sound, const char* what) {
    if (!sound) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// Input that is refused is a good outcome, so only a document that was accepted goes on to the
// checks.
void SavedState(const QByteArray& bytes) {
    const DocumentContext context{.groupsOfAnOldPlayer = [] { return std::vector<ABTestUserData>(); }};
    const auto state = ReadSaveDocument(bytes, context);
    if (!state)
        return;
    // Bounding leaves a value unchanged only when it is within its bounds already, so the
    // comparison needs no copy of the limits here.
    for (const int balance : {state->Currencies.Diamonds, state->Currencies.Keys})
        Check(balance == Balances::Bounded(balance), "a balance out of its bounds");
    // Two written forms are compared, not the input with one of them: the first reading may tidy
    // what came from outside, but from then on writing and reading must change nothing.
    const QByteArray saved = WriteSaveDocument(*state);
    const auto again = ReadSaveDocument(saved, context);
    Check(again && WriteSaveDocument(*again) == saved, "a saved state that does not read back");
}

void CatalogueAmounts(const QByteArray& bytes) {
    auto catalogue = Json::Read<ServerStoriesJSONData>(bytes);
    if (!catalogue)
        return;
    // Has to come before the loops, which judge the gifts, packs and bonuses that are left after
    // it.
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
    // Asks only whether the amended catalogue can be read again, not whether it comes back equal.
    Check(bool(Json::Read<ServerStoriesJSONData>(Json::Write(*catalogue))),
          "a catalogue that does not read back");
}

template <class Record>
void Document(const QByteArray& bytes) {
    if (const auto record = Json::Read<Record>(bytes))
        Check(bool(Json::Read<Record>(Json::Write(*record))), "a record that does not read back");
}

/// What is shown of a catalogue, after the checks at its door, stays within the limits on texts and ids.
void ACatalogue(const QByteArray& bytes) {
    auto catalogue = Json::Read<ServerStoriesJSONData>(bytes);
    if (!catalogue)
        return;
    Check(bool(Json::Read<ServerStoriesJSONData>(Json::Write(*catalogue))),
          "a record that does not read back");
    // The order matters: CutTexts runs on what KeepToSaneLengths has left, and its result must be
    // zero, so the first step may leave nothing for the second to shorten.
    KeepToSaneLengths(*catalogue);
    Check(Json::CutTexts(*catalogue) == 0, "a text longer than a label may show");
    const auto sane = [](const QString& id) { return OutsideText::IsSaneId(id); };
    Check(std::ranges::all_of(catalogue->Books, sane, &ServerBookData::UniqueID) &&
              std::ranges::all_of(catalogue->Genres,
                                  [&](const ServerGenreData& genre) {
                                      // A genre carries its own id and the ids of its books, and
                                      // both kinds are held to the limit.
                                      return sane(genre.ID) && std::ranges::all_of(genre.Books, sane);
                                  }),
          "an id too long to be real");
}

/// The area that a node covers on the canvas, whatever scales and turns lie between.
qreal AreaOn(const QQuickItem& canvas, const Node& node) {
    // The corners go round the node in order, as the sum below needs. Mapping each one keeps a
    // turned node exact, where a bounding box would count a square turned by 45 degrees twice
    // over.
    const QPointF corners[] = {node.mapToItem(&canvas, QPointF(0, 0)),
                               node.mapToItem(&canvas, QPointF(node.width(), 0)),
                               node.mapToItem(&canvas, QPointF(node.width(), node.height())),
                               node.mapToItem(&canvas, QPointF(0, node.height()))};
    qreal twice = 0;
    // Sums the cross products of neighbouring corners, the last one joined to the first. For
    // (0,0), (2,0), (2,3), (0,3) the terms are 0, 6, 6 and 0, so twice is 12 and the area 6.
    for (int i = 0; i < 4; ++i)
        twice += corners[i].x() * corners[(i + 1) % 4].y() - corners[(i + 1) % 4].x() * corners[i].y();
    // A mirrored node runs round the other way and gives a negative sum, hence the absolute value.
    return std::abs(twice) / 2;
}

/// Measures what a template built afresh: the area of its pictures and labels, and the length of its texts.
qreal DrawnArea(const QQuickItem& canvas, const Node& node) {
    if (const auto* label = qobject_cast<const Label*>(&node))
        Check(label->Text().size() <= OutsideText::LongestText,
              "a template's text longer than a label may show");
    // A node that is no Graphic adds nothing itself, but its children are still visited. Overlaps
    // are not taken off: two pictures on the same spot count twice.
    qreal area = qobject_cast<const Graphic*>(&node) ? AreaOn(canvas, node) : 0;
    for (const Node* child : node.Children())
        area += DrawnArea(canvas, *child);
    return area;
}

void ATemplate(const QByteArray& bytes) {
    // A phone's screen at 9:16, whose canvas measures the reference size.
    struct Screen {
        // Stands before the stage because members are constructed in order of declaration and
        // destroyed in reverse, so a loop exists for as long as the stage does.
        FrameLoop loop;
        Stage stage{{450, 800}};
    };
    // Made on the first input and kept until the process ends, so later inputs build on the same
    // canvas.
    static Node& canvas = (new Screen)->stage.Canvas(0, "Templates");
    const auto root = LoadDataTemplate(bytes, canvas, {});
    if (!root)
        return;
    // Sizes that depend on a layout are settled here; areas measured sooner could differ from what
    // is shown.
    Node::RebuildLayouts();
    const qreal screens = DrawnArea(canvas, **root) / (Stage::ReferenceWidth * Stage::ReferenceHeight);
    // The canvas is shared between inputs, so what this one built must go, or nodes would pile up
    // from run to run.
    delete *root;
    // The factor allows a hundredth of a percent for rounding in the mapping and the sums, so that
    // a template exactly at the limit passes.
    Check(screens <= MostTemplateScreens * 1.0001, "a template that covers more screens than it may");
}

void APackage(const QByteArray& bytes) {
    const auto package = Package::FromBytes(bytes);
    if (!package)
        return;
    // Reads each listed path twice, raw and as text. The raw result is dropped, as that call only
    // has to come through without a crash.
    for (const QString& path : (*package)->AssetPaths()) {
        (void)(*package)->Read(path);
        const auto table = (*package)->ReadText(path, OutsideText::LongestTable);
        Check(!table || table->size() <= OutsideText::LongestTable, "a table of texts read beyond its limit");
    }
}

// Bytes that are not valid UTF-8 become replacement characters, so any input yields some text to
// judge.
void AScript(const QByteArray& bytes) {
    Check(JudgeScript(QString::fromUtf8(bytes)), "an answer dearer than the purse allowed");
}

void AFrame(const QByteArray& bytes) {
    const auto frame = SocketIo::Decode(QString::fromUtf8(bytes));
    if (!frame || frame->kind != SocketIo::Frame::Event)
        return;
    // Encodes what was decoded and compares the event's name alone; the data that goes with it is
    // not compared.
    const auto again = SocketIo::Decode(SocketIo::Encode(*frame));
    Check(again && again->event == frame->event, "an event that does not pass on");
    // The clients refuse a field beyond its limit, and the log gets only a short start of it and nothing
    // of a secret. The small table is there for limits that the fuzzer reaches quickly.
    constexpr Json::FieldLimit small[] = {{"secret_token", 8, true}, {"rows", 4}};
    for (const Json::FieldLimits& table :
         {Json::FieldLimits{small, 16}, SocialFieldLimits, chat::ChatFieldLimits}) {
        // An empty refusal meets both checks below, so data within the limits needs no case of its
        // own.
        const QString refusal = Json::Oversized(frame->data, table);
        Check(refusal.size() <= 200, "a refusal that logs more than the start of a field");
        // Reads as a rule: if the refusal is about secret_token, it may not quote a beginning.
        // Refusals about other fields may.
        Check(!refusal.startsWith("secret_token is") || !refusal.contains("beginning"),
              "a secret in the log");
    }
}

} // namespace
} // namespace fablewick

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Templates are built of Qt Quick items, which need the application object.
    if (qgetenv("FABLEWICK_FUZZ") == "template") {
        // Both variables have to be set before the application object is made, since Qt chooses
        // its platform while constructing it.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        // The application keeps a reference to argc, so it is given the engine's own variable and
        // not a copy that would end with this function.
        new QGuiApplication(*argc, *argv);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fablewick;
    // Read once, on the first input: a process works on one kind of input from start to end.
    static const QByteArray input = qgetenv("FABLEWICK_FUZZ");
    // Copies the engine's buffer, which has no terminating zero, into an array that has one.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // An unknown or missing name aborts on the first input, so that a misspelt run cannot pass
    // while testing nothing.
    if (input == "state")
        SavedState(bytes);
    else if (input == "catalogue")
        ACatalogue(bytes), CatalogueAmounts(bytes);
    else if (input == "chat")
        Document<chat::StoryModel::ChapterData>(bytes), Document<chat::StoryModel::Data>(bytes);
    else if (input == "package")
        APackage(bytes);
    else if (input == "script")
        AScript(bytes);
    else if (input == "frame")
        AFrame(bytes);
    else if (input == "template")
        ATemplate(bytes);
    else
        Check(false, "FABLEWICK_FUZZ is one of state, catalogue, chat, package, script, frame, template");
    return 0;
}
