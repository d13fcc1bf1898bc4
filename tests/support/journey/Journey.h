#pragma once

#include "app/FirstScene.h"
#include "core/state/model/SaveLoadData.h"
#include "platform/Platform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StageDriver.h"
#include "tests/support/journey/TestServer.h"

#include <QTemporaryDir>

namespace fablewick {

struct ServerStoriesJSONData;

/// A language and a screen to see the application in.
struct Phone {
    const char* language;
    QSize screen;

    QString Name() const;
    friend void PrintTo(const Phone& phone, std::ostream* out) { *out << phone.Name(); }
};

/// English at 9:16, Russian and French at 9:19.5, German and Spanish at 3:4, each in pixels of its own.
inline constexpr Phone Phones[] = {
    {"en", {450, 800}}, {"ru", {390, 845}}, {"de", {600, 800}}, {"fr", {360, 780}}, {"es", {480, 640}}};

/// The phones a PhoneJourney is made on: the five above, or, with FABLEWICK_EVERY_SHAPE set in the
/// environment, every language at each of the three shapes, to look at all their pictures.
std::vector<Phone> JourneyPhones();
/// These phones, or, with FABLEWICK_EVERY_SHAPE set, every language at each of the three shapes.
std::vector<Phone> JourneyPhones(std::vector<Phone> usual);
/// The phone's part of a test's name: its language, and its shape where every shape is made.
std::string JourneyPhoneName(const Phone& phone);

/// Arguments with which no sponsor screen comes between two chapters.
inline const QStringList WithoutAds = {"--set=ads.rewarded=false", "--set=ads.interstitial=false"};

/// The real application in this process, on a temporary data folder and the test clock.
class Journey : public testing::Test, public StageDriver {
    QTemporaryDir folder_;

public:
    Journey();
    ~Journey() override;

    /// Starts the application, with these arguments after those in `arguments`.
    void Launch(const QStringList& moreArguments = {});
    /// Ends it with no chance to save, as a phone's system does.
    void Quit();
    /// Ends it and starts it again as it was started last.
    void Restart();

    // Starting up, and the saved state: StartUpSteps.cpp.

    /// Changes the catalogue that the server gives from now on. Edits add up.
    void EditCatalogue(Callback<ServerStoriesJSONData&> edit);
    /// Serves every package whose address contains that text with each text of the first of a pair
    /// replaced by the second.
    void ChangePackage(const QString& package, const std::vector<std::pair<QByteArray, QByteArray>>& changes);
    /// Passes every window of a first launch, up to the choice of a first story.
    void LaunchAsNewPlayer(const QStringList& moreArguments = {});
    /// Passes the windows of a first launch in an application that has been launched already.
    void PassFirstLaunchWindows();
    /// Taps a card of that choice, and waits until the book has loaded.
    void ChooseFirstStory(const QString& card = "FantasyButton");
    /// Starts at the main menu, as a player with 30 diamonds and 5 keys who has answered every question
    /// and has no book under way, no gift calendar and no hard offers. The edit changes that state.
    void LaunchAsReturningPlayer(const Callback<SaveLoadData&>& edit = {},
                                 const QStringList& moreArguments = {});
    /// Only puts that player on the disk, for a later Launch.
    void PrepareReturningPlayer(const Callback<SaveLoadData&>& edit = {});
    /// Waits until the launch screen has gone.
    void WaitForStartUp();

    /// What is on the disk now, whether or not the application runs.
    QByteArray SavedDocument() const;
    SaveLoadData SavedState() const;
    /// The preferences on the disk. Change them only while the application does not run.
    std::unique_ptr<Preferences> OpenPreferences() const;
    /// While it is full, every save fails.
    void SetDiskFull(bool full);
    /// Ends the application and changes the state that it left.
    void EditSavedState(const Callback<SaveLoadData&>& edit);

    // The main menu: MenuSteps.cpp.

    /// Opens the window before reading by the book's tile.
    void TapBook(const QString& bookId);
    /// The one button of that window, whichever it is.
    void TapReadButton();
    /// Until the reader shows the book.
    void WaitForBook();

    // Reading: ReadingSteps.cpp. A step that moves the story returns when that waits for the reader again.

    /// Starts or continues the book from the main menu, waits for it and passes the notice that it is not
    /// in this language and its intro, if those are due.
    void OpenBook(const QString& bookId);
    /// Accepts the first look at each step, and that name or else the default one.
    void PassIntro(const QString& heroName = {});
    /// Until a line, a choice, the wardrobe or the chapter's end is shown, or the book has closed.
    void WaitForStory();
    /// Taps on to whatever follows the line.
    void NextLine();
    void Choose(int entry);
    void ChooseOutfit(int outfit);
    /// One step of any kind, which costs neither keys nor diamonds.
    void ReadOn();
    void ReadUntil(const QString& what, const std::function<bool()>& condition);
    void ReadToChoice();
    void ReadToChapterEnd();
    void ContinueToNextChapter();
    /// Restarts the application, and waits until the book under way has come back by itself.
    void RestartIntoBook();
    /// The id of the object that the story stands on.
    QString CurrentLine() const;
    bool IsAtChapterEnd() const;

    // Paying and adverts: EconomySteps.cpp.

    /// By the top bar.
    void OpenShop(bool diamonds = true);
    /// Answers the stand-in store's sheet.
    void Pay(const QString& button = "BuyButton");
    /// Lets the stand-in advert play to its end.
    void WatchAdvert();
    /// Waits for the information window to show that text, with no loading indicator left, and closes it.
    void DismissMessage(const QString& text);
    /// Expects the text there to take no side between the sexes where either may read it or be spoken of,
    /// as masculine forms do in French and Spanish.
    void ExpectNobodysSex(const QString& path);

    Platform& platform() const { return *platform_; }
    GameController& GC() const { return scene_->Game(); }
    /// The controller or phone service of that type.
    template <class T>
    T& Service() const {
        return scene_->Get<T>();
    }

    /// A path inside this test's temporary folder.
    QString TemporaryPath(const QString& name) const { return folder_.filePath(name); }

    /// It outlives restarts, and every player of the test shares it.
    TestServer server{TemporaryPath("server"), clock};

    /// For the next Launch. Another player is another data folder.
    Phone phone = Phones[0];
    QString dataFolder = "player";
    QStringList arguments;
    quint32 randomSeed = 1;

    /// What left the application in this run.
    QStringList openedAddresses;
    bool quitRequested = false;
    bool reloadRequested = false;

protected:
    QString ScreenshotSuffix() const override { return u'-' + phone.Name(); }

private:
    QStringList lastArguments_;
    std::map<QString, size_t> choicesMet_;
    std::vector<Callback<ServerStoriesJSONData&>> catalogueEdits_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<FirstScene> scene_;
};

/// Puts a book into a saved state as read up to the start of the chapter of that index.
BookLoadData& ReadUpTo(SaveLoadData& state, const QString& bookId, int chapterIndex);

/// A journey that is made once on each of the Phones. Write it with TEST_P, in a fixture of its own:
///
///     using ShopScreens = PhoneJourney;
///     ON_EVERY_PHONE(ShopScreens);
template <class Fixture = Journey>
class OnPhones : public Fixture, public testing::WithParamInterface<Phone> {
public:
    OnPhones() { this->phone = this->GetParam(); }
};
using PhoneJourney = OnPhones<>;

#define ON_EVERY_PHONE(Fixture)                                                                              \
    INSTANTIATE_TEST_SUITE_P(, Fixture, testing::ValuesIn(JourneyPhones()),                                  \
                             [](const auto& test) { return JourneyPhoneName(test.param); })

/// A journey made on those phones alone, unless every shape is asked for: ON_PHONES(Fixture, Phones[1]).
/// A fixture of its own is made on phones as `using KeysOnPhones = OnPhones<Keys>;`.
#define ON_PHONES(Fixture, ...)                                                                              \
    INSTANTIATE_TEST_SUITE_P(, Fixture, testing::ValuesIn(JourneyPhones({__VA_ARGS__})),                     \
                             [](const auto& test) { return JourneyPhoneName(test.param); })

} // namespace fablewick
