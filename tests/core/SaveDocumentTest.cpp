/*
 * Checks how a player's state becomes the text of a save and comes back, and how the catalogue's
 * dates and amounts are read. WriteSaveDocument and ReadSaveDocument are held against each other,
 * and the text itself is compared, since saves already stored depend on its form. Reading fills in
 * absent parts, mends what it can and refuses the rest. SaveDocumentWriter must give the same text
 * as a fresh write however often it is used. The last tests cover scrambling by key and the
 * removal of unsound entries from a catalogue.
 */
#include "core/state/model/SaveDocument.h"
#include "core/net/model/ServerStoriesJSONData.h"
#include "platform/json/Json.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Testing.h"

namespace fablewick {
namespace {

// Supplies what a save may lack: 30 diamonds and 5 keys as the opening balance, and a function
// that makes one AB test entry. Tests below recognise filled-in parts by these numbers.
Result<SaveLoadData> Read(const QByteArray& document, bool foreignLanguage = false) {
    return ReadSaveDocument(document, {foreignLanguage, {.Diamonds = 30, .Keys = 5}, [] {
                                           return std::vector<ABTestUserData>(1);
                                       }});
}

TEST(SaveDocument, OfANewPlayerKeepsItsFormat) {
    QStringList keys;
    const QByteArray document = WriteSaveDocument(FirstLaunchState(false));
    const Json::Value tree = *Json::Parse(document);
    for (const auto& member : tree.as_object())
        keys += QString::fromStdString(member.key());
    // The names are joined in the order of the document, so moving a group fails the test just as
    // renaming one does.
    EXPECT_EQ(keys.join(u' '), "VIPSubscriptionState IsTutorialActive Settings Currencies IsActiveChapter "
                               "ChapterAnalytics KeysData Stats Books RecentBooks CalendarData AdData "
                               "ABTestsData OffersData HOM_Data Social_Data CM_Data PremiumChoicesData");
    // Matched as raw text, because a parsed tree would hide the order of members. The pieces also
    // pin which empty values are written as "", null, -1 or an empty list.
    for (
        const char* part : {
            R"("IsTutorialActive":"","Settings":{"SoundIsEnable":true,"MusicIsEnable":true,"LangIsEnglish":false,)",
            R"("ChapterAnalytics":null)",
            R"("PlayerGender":null)",
            R"("LastSessions":[])",
            R"("GetDiamonds_DayEnd":-1,)",
            R"("OffersData":{"ActiveOffers":[],"BoughtOffers":[],"ExpiredOffers":[],"AB_Data":{}})",
            R"("CurrentOffer":"","CurrentIapId":null)",
            R"("OpenShopTimes":[0,0,0])",
            R"("PhrasesCount":-1,"IsStartOfferChecked":[false,false,false]},"CurrentBgNumber":1})",
            R"("userData":{"id":-1,"subId":-1,"referralCode":"","token":"",)",
        })
        EXPECT_THAT(document, HasText(part));
}

TEST(SaveDocument, ReadsBackExactly) {
    SaveLoadData state = FirstLaunchState(false);
    // Doubles of this size lie 128 apart, so the final 1 survives only if the number stays a
    // 64-bit integer all the way through.
    state.KeysData.RecoveringNextKeyFinishTimer = 638'500'000'000'000'001;
    state.Stats.LastSessions = {{DateTime{638'500'000'000'000'003}, 15}};
    // The state and this pointer share one book, so the edits below through book show up in what
    // is written.
    const auto book = state.Books.emplace_back(std::make_shared<BookLoadData>("Book"));
    EXPECT_THAT(
        WriteSaveDocument(state),
        HasText(
            R"("BinVersion":null,"DownloadedChaptersVersion":null,"AssetsGrid":null,"AssetsGridV2":null})"));
    book->SetChapterVersion(10, "7");
    // The chapter number becomes a member name, "2", and the kind of snapshot is written as a
    // number. The variable's name has Cyrillic letters, a dot and quotes to try the escaping.
    book->SaveChapterSnapshot(
        2, std::make_shared<StorySnapshot>(StorySnapshot{.Type = ESnapshotType::LastChapterStart,
                                                         .GlobalVariables = {{"Имя.\"x\"", -3}}}));

    const QByteArray document = WriteSaveDocument(state);
    EXPECT_THAT(document, HasText("638500000000000001"));
    EXPECT_THAT(document, HasText(R"("SnapshotsByChapters":{"2":{"Type":2,)"));
    // Comparing the two texts covers whatever is written, without a comparison of the states field
    // by field.
    EXPECT_EQ(WriteSaveDocument(*Read(document)), document);
}

TEST(SaveDocument, WrittenAgainAndAgainIsTheTextOfTheStateAsItIsNow) {
    SaveLoadData state = FirstLaunchState(false);
    const auto point = [](int value, const char* entry) {
        // Made apart from its count, so that its memory goes back as soon as it is dropped, and the next
        // one may be given the same address.
        return std::shared_ptr<const StorySnapshot>(
            new StorySnapshot{.GlobalVariables = {{"Имя.\"x\"", value}}, .EntryObjectID = entry});
    };
    const auto book = state.Books.emplace_back(std::make_shared<BookLoadData>("Book"));
    book->SetSnapshot(ESnapshotType::LastDialogPhrase, point(1, "0x01"));
    // The same snapshot now hangs in two places, under its kind and under chapter 0.
    book->SaveChapterSnapshot(0, book->GetSnapshot(ESnapshotType::LastDialogPhrase));
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"another line", [&] { book->SetSnapshot(ESnapshotType::LastDialogPhrase, point(2, "0x02")); }},
        {"a point dropped and another made",
         [&] {
             // Both containers must be emptied, since either one could keep an old snapshot alive
             // and its address taken.
             book->Snapshots.clear();
             book->SnapshotsByChapters.clear();
             book->SetSnapshot(ESnapshotType::LastDialogPhrase, point(3, "0x03"));
         }},
        {"a second book",
         [&] {
             // The vector may move its elements here. That does no harm to book, which is a shared
             // pointer of its own and not a reference into the vector.
             state.Books.push_back(std::make_shared<BookLoadData>(*book));
             state.Books.back()->ID = "Other";
         }},
        {"the player's statistics", [&] { state.Stats.LastPhraseTechId = "0x04"; }},
    };
    // One writer serves all the steps, so anything it keeps from an earlier call must not show in
    // a later text. The first step changes nothing and the rest build on one another.
    SaveDocumentWriter writer;
    std::vector<QByteArray> stored;
    for (const auto& [what, change] : changes) {
        change();
        stored.push_back(writer.Write(state));
        // Compared inside EXPECT_TRUE so that a failure prints the name of the change and not two
        // whole documents.
        EXPECT_TRUE(stored.back() == WriteSaveDocument(state)) << what;
    }
}

TEST(SaveDocument, OfAnOlderVersionGetsWhatItLacks) {
    // KeysData is the one group that must be there. A null group is treated like an absent one,
    // and an unknown member is passed over.
    const SaveLoadData state = *Read(R"({"KeysData": {}, "Stats": null, "Unknown": 1})");
    EXPECT_TRUE(state.Settings.SoundIsEnable);
    EXPECT_EQ(state.Currencies.Diamonds, 30);
    EXPECT_TRUE(state.Stats.PlayerHasntStartedFirstStory);
    EXPECT_EQ(state.AdData.GetDiamonds_DayEnd, -1);
    EXPECT_EQ(state.ABTestsData.size(), 1u);
    // Whoever has a save is no newcomer, so these groups are filled in as for a returning player,
    // unlike a first launch.
    EXPECT_TRUE(state.CalendarData.ItsNotFirstSession);
    EXPECT_TRUE(state.Social_Data.firstEntryMade && state.Social_Data.userData.oldPlayer);
}

TEST(SaveDocument, IsMendedOrRefused) {
    const SaveLoadData state = *Read(
        R"({"KeysData": {}, "Currencies": {"Diamonds": -4, "Keys": 10000000}, "Books": [null, {"Snapshots": [null]}]})");
    // Balances are pulled into range: -4 becomes 0 and ten million becomes Balances::Most.
    EXPECT_EQ(state.Currencies.Diamonds, 0);
    EXPECT_EQ(state.Currencies.Keys, Balances::Most);
    // The null book is dropped and the other stays, with its null snapshot read as none. This
    // check must stop the test, as the next line takes the first book.
    ASSERT_EQ(state.Books.size(), 1u);
    EXPECT_EQ(state.Books[0]->GetSnapshot(ESnapshotType::LastDialogPhrase), nullptr);

    // Refused are documents without a usable KeysData, one that breaks off, a list of the wrong
    // type and a chapter whose name is not a number.
    for (const char* document : {"", "[]", "{}", R"({"KeysData": null})", R"({"KeysData": {}, "Bo)",
                                 R"({"KeysData": {}, "Books": 3})",
                                 R"({"KeysData": {}, "Books": [{"SnapshotsByChapters": {"x": {}}}]})"})
        EXPECT_FALSE(Read(document)) << document;
}

TEST(SaveDocument, ForgetsItsRussianPackagesOnceInAnotherLanguage) {
    const QByteArray russian =
        R"({"KeysData": {}, "Stats": {}, "Books": [{"BinVersion": "3", "PlayerName": "Ada"}]})";
    EXPECT_EQ(Read(russian)->Books[0]->BinVersion, "3");
    // With the foreign language flag the downloaded package is forgotten, but the player's own
    // data stays.
    const SaveLoadData state = *Read(russian, true);
    EXPECT_FALSE(state.Books[0]->isBookWasDownloaded());
    EXPECT_EQ(state.Books[0]->PlayerName, "Ada");
    state.Books[0]->InitFirstDownload("4");
    // Version 4 survives a second read with the same flag, so the forgetting happens once for a
    // save and not at every load.
    EXPECT_EQ(Read(WriteSaveDocument(state), true)->Books[0]->BinVersion, "4");
}

TEST(SaveDocument, IsScrambledReversibly) {
    const QString text = R"({"PlayerName":"Ада 🙂","Diamonds":30} ~!)";
    // The negated key undoes the scrambling. The lowest key tried is -INT_MAX, because INT_MIN has
    // no positive counterpart in an int.
    for (const int key : {1, 4817, -INT_MAX}) {
        const QString scrambled = Crypt(text, key);
        EXPECT_EQ(scrambled.size(), text.size());
        EXPECT_FALSE(scrambled.contains("Diamonds"));
        // The trip through UTF-8 would spoil a lone surrogate, so scrambling must leave valid
        // UTF-16 even for the emoji, which takes two units.
        EXPECT_EQ(Crypt(QString::fromUtf8(scrambled.toUtf8()), -key), text);
    }
}

TEST(CatalogueDates, AreReadAsUtcOrNotAtAll) {
    // A text without a zone is taken as UTC, and 21:00 at +03:00 is 18:00. With dots the day comes
    // first, with slashes the month.
    for (const char* text : {"2031-05-17T18:00:00", "2031-05-17T18:00:00Z", "2031-05-17T21:00:00+03:00",
                             "2031-05-17 18:00", "17.05.2031 18:00", "5/17/2031 18:00:00"})
        EXPECT_EQ(ParseCatalogueDate(text), DateTime::FromCivil(2031, 5, 17, 18)) << text;
    for (const char* text : {"", "soon", "2031-13-45T00:00:00", "2031-02-30T00:00:00+03:00"})
        EXPECT_EQ(ParseCatalogueDate(text), std::nullopt) << text;
}

TEST(CatalogueAmounts, AnEntryThatBringsAnUnsoundAmountIsLeftOut) {
    // The list has 28 gifts: a negative one, one of exactly 100000, 25 of 5 and a huge one.
    // Dropping the first and the last leaves 26.
    QString gifts = R"({"Type": 0, "Count": -1000}, {"Type": 1, "Count": 100000})";
    for (int day = 3; day <= 27; ++day)
        gifts += R"(, {"Type": 0, "Count": 5})";
    gifts += R"(, {"Type": 1, "Count": 2147483647})";
    const QString text = QString(R"({
        "CalendarData": {"Enabled": true, "GiftsList": [%1]},
        "socialData": {"rewardsData": {"registrationBonus": {"diamonds": 10, "tickets": 2},
                                       "groupBonus": {"diamonds": 5, "tickets": -1}}},
        "HardOffers": {"AB_Variants": [{"ID": "a", "StartOfferBonus": 50}, {"ID": "b", "StartOfferBonus": -50}],
                       "Offers": [{"OfferId": "fair", "DiamondsCount": 100000, "TicketsCount": 0},
                                  {"OfferId": "debt", "DiamondsCount": -30, "TicketsCount": 1},
                                  {"OfferId": "hoard", "DiamondsCount": 1, "TicketsCount": 100001}]}})")
                             .arg(gifts);
    auto catalogue = *Json::Read<ServerStoriesJSONData>(text.toUtf8());
    LeaveOutUnsoundAmounts(catalogue);

    const auto& kept = catalogue.CalendarData.GiftsList;
    ASSERT_EQ(kept.size(), 26u);
    EXPECT_EQ(kept.front().Count, 100'000);
    EXPECT_EQ(kept.back().Count, 5);
    EXPECT_EQ(catalogue.socialData.rewardsData.registrationBonus.diamonds, 10);
    // One bad amount voids the whole bonus: the tickets are -1, so the 5 diamonds go too.
    EXPECT_EQ(catalogue.socialData.rewardsData.groupBonus.diamonds, 0);
    ASSERT_EQ(catalogue.HardOffers.Offers.size(), 1u);
    EXPECT_EQ(catalogue.HardOffers.Offers[0].OfferId, "fair");
    EXPECT_EQ(catalogue.HardOffers.AB_Variants[0].StartOfferBonus, 50);
    // A variant keeps its place in the list and loses just its bonus, whereas an unsound pack is
    // removed altogether.
    EXPECT_EQ(catalogue.HardOffers.AB_Variants[1].StartOfferBonus, 0);
    // Gifts are numbered from 1 in the log, by their place before anything was removed.
    for (const char* entry : {"The calendar's gift 1 is left out: it brings -1000", "gift 28 is left out",
                              "The social groupBonus is left out", "The hard offers' pack debt",
                              "The hard offers' pack hoard", "The start offers' bonus of b"})
        EXPECT_TRUE(LogCapture::Contains(entry)) << entry;
}

} // namespace
} // namespace fablewick
