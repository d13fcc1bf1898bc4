/*
 * Brings the application to a chosen starting point: a first launch with its windows, or a
 * returning player whose saved state is written to the preferences database before the launch. The
 * same database is read back to see what was saved. Edits to the catalogue and to packages are
 * installed on the test server as rewrites of what it serves. Saved state is changed only after
 * Quit, so that a running application does not write over it.
 */
#include "core/net/model/ServerStoriesJSONData.h"
#include "core/state/model/SaveDocument.h"
#include "menu/MenuUIController.h"
#include "platform/json/Json.h"
#include "platform/storage/Files.h"
#include "platform/storage/Package.h"
#include "tests/support/journey/Journey.h"
#include "tools/Archive.h"

#include <QDir>
#include <QFile>

namespace fablewick {
namespace {

// Turns a failed result into an exception, so that a helper which returns a value can still stop
// the test.
template <class T>
T Expect(Result<T> result) {
    if (!result)
        throw std::runtime_error(result.Message().toStdString());
    return std::move(*result);
}

// Starts from the first-launch state and sets the marks of things already seen and chosen, so that
// the launch goes past them.
SaveLoadData ReturningPlayer(bool foreignLanguage) {
    SaveLoadData state = FirstLaunchState(foreignLanguage);
    state.Currencies = {.Diamonds = 30, .Keys = 5};
    state.Stats.PlayerFirstStory = "Verdane_1";
    state.Stats.PlayerHasChosenFirstStory = true;
    state.Stats.PlayerHasntStartedFirstStory = false;
    state.ABTestsData = {{.ID = ABTestsIDE::GiftCalendarTest, .State = ABTestsState::Disabled}};
    state.CalendarData.ItsNotFirstSession = true;
    state.HOM_Data.CondifID = "None";
    state.Social_Data.firstEntryMade = true;
    state.Social_Data.userData.playerHasSeenInviteWindow = true;
    return state;
}

} // namespace

void Journey::EditCatalogue(Callback<ServerStoriesJSONData&> edit) {
    catalogueEdits_.push_back(std::move(edit));
    server.web.Rewrite("stories.json", [this](const QByteArray& text) {
        auto catalogue = Json::Read<ServerStoriesJSONData>(text).ValueOr({});
        // Edits add up: the list is walked when the rewrite runs, so earlier edits apply too, in
        // the order they were given. Text that cannot be read counts as an empty catalogue.
        for (const auto& change : catalogueEdits_)
            change(catalogue);
        return Json::Write(catalogue);
    });
}

void Journey::ChangePackage(const QString& package,
                            const std::vector<std::pair<QByteArray, QByteArray>>& changes) {
    // The changes are captured by value, since the rewrite may run after this call has returned.
    server.web.Rewrite(package, [this, changes](const QByteArray& zip) {
        // Package::Open and WriteArchive work on files, so the bytes go through a temporary one,
        // which is then written over with the changed archive.
        const QString path = TemporaryPath("changed.zip");
        EXPECT_TRUE(WriteFile(path, zip));
        const auto original = (*Package::Open(path));
        pack::Assets assets;
        for (const QString& asset : original->AssetPaths()) {
            assets[asset] = *original->Read(asset);
            for (const auto& [from, to] : changes)
                assets[asset].replace(from, to);
        }
        EXPECT_TRUE(pack::WriteArchive(path, assets));
        return *ReadFile(path);
    });
}

void Journey::LaunchAsNewPlayer(const QStringList& moreArguments) {
    Launch(moreArguments);
    PassFirstLaunchWindows();
}

void Journey::PassFirstLaunchWindows() {
    const QStringList buttonsOnTheWay = {"SocialPolicyWindow/ContinueButton",
                                         "SocialCodeWindow/ContinueButton", "GDPRWindow/AcceptButton"};
    const auto nextButton = [&] {
        return std::ranges::find_if(buttonsOnTheWay, [this](const QString& path) { return IsShown(path); });
    };
    // Start-up may end with no further window, so the wait accepts either outcome and the button
    // is looked up again after it.
    while (!GC().HasStarted()) {
        WaitUntil("start-up goes on",
                  [&] { return GC().HasStarted() || nextButton() != buttonsOnTheWay.end(); });
        if (const auto button = nextButton(); button != buttonsOnTheWay.end())
            Tap(*button);
    }
}

void Journey::ChooseFirstStory(const QString& card) {
    Tap("ChooseFirstStoryWindow/" + card);
    WaitForStartUp();
    WaitUntil("the book has loaded", [this] { return !GC().MenuUI->isLoadingScreenOpened(); });
}

void Journey::LaunchAsReturningPlayer(const Callback<SaveLoadData&>& edit, const QStringList& moreArguments) {
    PrepareReturningPlayer(edit);
    Launch(moreArguments);
    WaitForStartUp();
}

void Journey::PrepareReturningPlayer(const Callback<SaveLoadData&>& edit) {
    Quit();
    SaveLoadData state = ReturningPlayer(qstrcmp(phone.language, "ru") != 0);
    fablewick::Run(edit, state);
    const auto preferences = OpenPreferences();
    preferences->SetString("Data", WriteSaveDocument(state));
    preferences->SetInt("GDPRAccepted", 1);
    preferences->SetInt("ShowPolicyNew", 1);
    // The player has seen the welcome of the sample's free day pass.
    const QByteArray sample =
        Expect(ReadFile(server.Options().packedFolder + "/content/release/stories.json"));
    const auto catalogue = Expect(Json::Read<ServerStoriesJSONData>(sample));
    for (const ServerFDPData& period : catalogue.FDP_Books)
        preferences->SetInt(period.BookID + period.UTC_StartTime, 1);
}

void Journey::WaitForStartUp() {
    WaitUntil("start-up is over", [this] { return GC().HasStarted(); });
    WaitUntilGone("LaunchScreen");
}

std::unique_ptr<Preferences> Journey::OpenPreferences() const {
    QDir().mkpath(TemporaryPath(dataFolder));
    return Expect(Preferences::Open(TemporaryPath(dataFolder) + "/preferences.db"));
}

QByteArray Journey::SavedDocument() const {
    return OpenPreferences()->GetString("Data");
}

SaveLoadData Journey::SavedState() const {
    return Expect(Json::Read<SaveLoadData>(SavedDocument()));
}

void Journey::SetDiskFull(bool full) {
    // With FABLEWICK_FULL_DISK set and TMPDIR on a small filesystem of its own, the filesystem is filled.
    if (qEnvironmentVariableIsSet("FABLEWICK_FULL_DISK")) {
        QFile ballast(TemporaryPath("ballast"));
        if (!full)
            return void(ballast.remove());
        ASSERT_TRUE(ballast.open(QIODevice::Append | QIODevice::Unbuffered));
        // Whole chunks are written until one fails, then half the size is tried, down to single
        // bytes. With 2.5 MiB of room that is two chunks of 1 MiB and one of 512 KiB. Unbuffered
        // writing makes the refusal show in write itself.
        for (qint64 chunk = 1 << 20; chunk > 0; chunk /= 2) {
            while (ballast.write(QByteArray(chunk, 'x')) == chunk) {
            }
        }
        return;
    }
    // The trigger lives in the database file, so it holds for the application's own connection and
    // across restarts until it is dropped. SQLite refuses to create it twice or to drop a missing
    // one, so calls with true and false must alternate.
    const char* change = full ? "CREATE TRIGGER no_room BEFORE INSERT ON preferences BEGIN SELECT "
                                "RAISE(ABORT, 'disk is full'); END"
                              : "DROP TRIGGER no_room";
    Expect(Database::Open(TemporaryPath(dataFolder) + "/preferences.db", change));
}

void Journey::EditSavedState(const Callback<SaveLoadData&>& edit) {
    Quit();
    SaveLoadData state = SavedState();
    edit(state);
    OpenPreferences()->SetString("Data", WriteSaveDocument(state));
}

} // namespace fablewick
