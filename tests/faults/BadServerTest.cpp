// Servers and disks that fail while the application starts or loads a chapter.

#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "platform/storage/Files.h"
#include "story/BookController.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {
namespace {

const QString Book = "Verdane_1";
const QStringList Impatient = {"--set=net.timeout=2"};

struct Fault {
    const char* name;
    void (*apply)(ScriptedWeb& web, const QString& path);
};

const Fault Faults[] = {
    {"an error", [](ScriptedWeb& web, const QString& path) { web.Answer(path, "", 503); }},
    {"nothing", [](ScriptedWeb& web, const QString& path) { web.Answer(path, ""); }},
    {"a page", [](ScriptedWeb& web, const QString& path) { web.Answer(path, "<html>Sign in</html>"); }},
    {"half of it", [](ScriptedWeb& web, const QString& path) { web.Cut(path); }},
    {"endless redirects",
     [](ScriptedWeb& web, const QString& path) { web.Redirect(path, web.Address(path)); }},
};

class BadServer : public Journey {
public:
    BadServer() {
        arguments += WithoutAds;
        PrepareReturningPlayer([](SaveLoadData& state) { ReadUpTo(state, Book, 1); });
    }

    void Start(const QStringList& moreArguments = {}) {
        Launch(moreArguments);
        WaitForStartUp();
    }

    void Mend() {
        server.web.ClearRules();
        server.web.SetListening(true);
    }

    void ExpectStartToFail(const QStringList& moreArguments = {}) {
        const QByteArray document = SavedDocument();
        Launch(moreArguments);
        Tap("InformationWindow/CloseButton");
        EXPECT_TRUE(quitRequested);
        EXPECT_EQ(SavedDocument(), document);
        Mend();
    }

    void ExpectLoadToFail() {
        TapBook(Book);
        TapReadButton();
        EXPECT_THAT(Text("InformationWindow/Text"), HasText(Localiz::G("DownloadBundleErrorMsg")));
        Tap("InformationWindow/CloseButtonBig");
        WaitFor("StartScreen");
        Mend();
    }

    void ExpectTheSecondChapterForOneKey() {
        OpenBook(Book);
        NextLine();
        EXPECT_EQ(GC().BookC->GetCurrentChapterN(), 2);
        EXPECT_EQ(SavedState().Currencies.Keys, 4);
        EXPECT_EQ(SavedState().Currencies.Diamonds, 30);
    }
};

const char* const StartUpSteps[] = {"stories.json", "verdane_1_preview", "newgenres"};
const char* const LoadSteps[] = {"_baseresources_", "_bin_", "_offers_", "_chapter1_", "_chapter2_"};

TEST_F(BadServer, AtEachStepOfStartUpIsReportedAndChangesNothing) {
    for (const char* step : StartUpSteps) {
        for (const Fault& fault : Faults) {
            SCOPED_TRACE(testing::Message() << step << " gives " << fault.name);
            fault.apply(server.web, step);
            ExpectStartToFail();
        }
    }
    server.web.SetListening(false);
    ExpectStartToFail();
    Start();
    ExpectTheSecondChapterForOneKey();
}

TEST_F(BadServer, AtEachStepOfAChapterLoadLeadsBackToTheMenuAndTakesOneKey) {
    Start();
    for (const char* step : LoadSteps) {
        for (const Fault& fault : Faults) {
            SCOPED_TRACE(testing::Message() << step << " gives " << fault.name);
            fault.apply(server.web, step);
            ExpectLoadToFail();
        }
        // The packages before this one are on the device by now.
        SCOPED_TRACE(testing::Message() << "stopped before " << step);
        server.web.SetListening(false);
        ExpectLoadToFail();
    }
    ExpectTheSecondChapterForOneKey();
}

TEST_F(BadServer, ThatStallsIsGivenUpOn) {
    server.web.Stall("newgenres");
    ExpectStartToFail(Impatient);

    // With no package left to fetch, only the stalled one can run out of time.
    Start();
    Start(Impatient);
    for (const char* step : {"_bin_", "_chapter2_"}) {
        server.web.Stall(step);
        ExpectLoadToFail();
    }
    Start();
    ExpectTheSecondChapterForOneKey();
}

using FullDisk = BadServer;

TEST_F(FullDisk, PackagesThatCannotBeKeptAreReadAllTheSame) {
    ASSERT_TRUE(WriteFile(TemporaryPath(dataFolder + "/packages"), "a file where the folder belongs"));
    Start();
    ExpectTheSecondChapterForOneKey();
    EXPECT_TRUE(LogCapture::Contains("The package was not cached"));
}

TEST_F(FullDisk, WhileReadingIsReportedAndTheLastSavedLineComesBack) {
    Start();
    ExpectTheSecondChapterForOneKey();
    const QString line = CurrentLine();
    SetDiskFull(true);
    WaitUntil("the player is told", [this] {
        if (!IsShown("InformationWindow"))
            TapAt(Stage::Current().WorldPoint({225, 400}));
        return IsShown("InformationWindow");
    });
    Quit();
    SetDiskFull(false);
    RestartIntoBook();
    EXPECT_EQ(CurrentLine(), line);
    EXPECT_EQ(GC().DataC->Keys, 4);
}

} // namespace
} // namespace fablewick
