/*
 * Downloads the catalogue, checks it and turns it into the books, menu lines and package names
 * that callers ask for. A refresh is a chain of callbacks: GetIndexBooksData, OnCatalogue,
 * TakeBooks, the previews, FetchNewGenres and then done, while a failed step goes to Fail. The
 * chain's state is in read_, and replacing it drops what the older chain still awaited. JSONData,
 * AvailableBooks and GenreLines change before the previews are loaded, NewGenresInfo only after.
 */
#include "core/net/ServerManager.h"

#include "core/GameController.h"
#include "core/analytics/AB_Controller.h"
#include "core/log/OwnDebug.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "menu/launch/GameLoadingScreenUI.h"
#include "platform/Platform.h"
#include "platform/base/Log.h"
#include "platform/base/OutsideText.h"
#include "platform/json/Json.h"
#include "platform/net/WebAddress.h"
#include "platform/storage/Files.h"
#include "story/packages/BundlesManager.h"

namespace fablewick {

namespace {

struct NewGenreCategory {
    QString ID;
    QString Name;
};
BOOST_DESCRIBE_STRUCT(NewGenreCategory, (), (ID, Name))

struct NewGenreLFile {
    std::vector<NewGenreCategory> Categories;
};
BOOST_DESCRIBE_STRUCT(NewGenreLFile, (), (Categories))

struct PackageKind {
    const char* name;
    // The book's version that the package is named by. "bin" and "chapter" share one, so both
    // names change together.
    QString BookVersionInfo::*version;
    bool inVersionFolder;
};

/// In the order of BundleTypeE.
constexpr PackageKind PackageKinds[] = {
    {"preview", &BookVersionInfo::PreviewVersion, false},
    {"baseresources", &BookVersionInfo::BaseResourcesVersion, false},
    {"bin", &BookVersionInfo::BinVersion, true},
    {"chapter", &BookVersionInfo::BinVersion, true},
    {"offers", &BookVersionInfo::OffersVersion, false},
};

// Tested with the "v" in front, as it later stands in a folder or name. A version like "1/2" would
// make two path segments.
bool IsSafeVersion(const QString& version) {
    return OutsideText::IsSaneId(version) && IsOnePathSegment(u'v' + version);
}

bool HasSafeNames(const ServerBookData& book) {
    return IsOnePathSegment(book.UniqueID) && std::ranges::all_of(PackageKinds, [&](const PackageKind& kind) {
               return IsSafeVersion(book.Profiles.Public.Versions.*kind.version);
           });
}

bool Lists(const std::vector<QString>& languages, const QString& language) {
    return std::ranges::count(languages, language) > 0;
}

/// Every book is written in Russian, and English stands in for a missing translation.
QString LanguageOfBook(const std::vector<QString>& translations) {
    // With French as the interface language, a book that lists French gives French, and one that
    // lists only German gives English. English is not looked up in the list, so TakeBooks has to
    // check that itself.
    const QString current = Localiz::CurrentLanguage();
    return current == Localiz::ru || Lists(translations, current) ? current : Localiz::en;
}

void AddSpecialLines(ServerStoriesJSONData& catalogue) {
    auto& lines = catalogue.Genres;
    // The index comes from the server, and inserting outside the list is undefined, hence the
    // clamp: among 3 genres, 7 becomes 3 (the end) and -5 becomes 0. Only -1 means no line.
    if (catalogue.ChatStoriesBlockIndex != -1 && !GameController::IsItProVersion())
        lines.insert(lines.begin() + std::clamp(catalogue.ChatStoriesBlockIndex, 0, int(lines.size())),
                     {"ChatStories", {}});
    if (catalogue.DatesConfig.Enabled)
        lines.push_back({"DatesBlock", {}});
}

QString ChannelFolder() {
    return GameController::IsDBGModeActive() ? "debug/" : "release/";
}

/// Answers with the catalogue that is built in, or else with the server's.
void ServerGetRequest(const QObject* owner, Http& http, const QString& address,
                      Callback<Result<QByteArray>> onEnd) {
    // The built-in catalogue is answered before this function returns, so the caller's state must
    // be complete by then. It also skips the download's byte limit, which OnCatalogue therefore
    // checks again.
    if (GameController::LoadLocalStoriesJSON())
        onEnd(ReadFile(ShippedFile("test_stories.json")));
    else
        http.Get(owner, {.address = address, .maximumBytes = CatalogueBudget::Bytes}, std::move(onEnd));
}

} // namespace

/// One reading of the catalogue. Its callbacks are bound to it, and so end when a later one replaces it.
struct ServerManager::Read : QObject {
    void SetLoadingLevel(float level) const {
        if (launchScreen)
            launchScreen->SetLoadingLevel(level);
    }

    // Null when no screen follows the progress; SetLoadingLevel then does nothing.
    GameLoadingScreenUI* launchScreen = nullptr;
    Callback<std::vector<ServerGenreData>> done;
    Callback<QString> error;
};

void ServerManager::GetIndexBooksData(GameLoadingScreenUI* launchScreen,
                                      Callback<std::vector<ServerGenreData>> done, Callback<QString> error) {
    // Destroys the previous Read and with it the callbacks bound to it. This comes before the
    // request, which needs the new object as its owner.
    read_ = std::make_shared<Read>();
    read_->launchScreen = launchScreen;
    read_->done = std::move(done);
    read_->error = std::move(error);

    // No cache on the way has seen this address.
    const auto digits = [this] { return GC.platform.random.Range(1'000'000, 8'000'000); };
    const QString address = GetStoriesJSONRootUrl() + Format("stories.json?cr={0}{1}", digits(), digits());
    ServerGetRequest(read_.get(), GC.platform.http, address, [this](const Result<QByteArray>& text) {
        text ? OnCatalogue(*text) : Fail("stories.json " + text.Message());
    });
}

void ServerManager::OnCatalogue(const QByteArray& text) {
    if (text.size() > CatalogueBudget::Bytes) {
        OwnDebug::LogError(Format("The catalogue has {0} bytes, more than the {1} allowed", text.size(),
                                  CatalogueBudget::Bytes));
        return Fail("stories parse error");
    }
    auto catalogue = Json::Read<ServerStoriesJSONData>(text);
    if (!catalogue) {
        OwnDebug::LogError(catalogue.Message());
        return Fail("stories parse error");
    }
    // Lengths, amounts and special lines are settled while the catalogue is still a local. Once it
    // is in JSONData it is const and shared with whoever holds it.
    KeepToSaneLengths(*catalogue);
    OwnDebug::Log("got stories.json file" + Log::Head(text).simplified());
    LeaveOutUnsoundAmounts(*catalogue);
    read_->SetLoadingLevel(0.7f);

    AddSpecialLines(*catalogue);
    JSONData = std::make_shared<const ServerStoriesJSONData>(std::move(*catalogue));
    TakeBooks();
    GenreLines = JSONData->Genres;
    // The first line is the recent books from now on; GetGenresList relies on that when it
    // overwrites the front.
    GenreLines.insert(GenreLines.begin(), GC.DataC->GetRecentBooks());
    GC.BundlesM->LoadAllPreviewBundles(AvailableBooks.List(),
                                       Bind(read_.get(), [this](const BookList&) { FetchNewGenres(); }),
                                       FailureHandler());
}

void ServerManager::TakeBooks() {
    // The new shelf is filled aside, so that getBookInfoByID still finds the entries of the
    // previous catalogue during the loop.
    BookShelf books;
    for (const ServerBookData& listed : JSONData->Books) {
        const QString language = LanguageOfBook(listed.AdditionalLocalizes);
        // Russian needs no listing. Any other language does, the English fallback included, or the
        // book would be offered in a language it lacks.
        if (language != Localiz::ru && !Lists(listed.AdditionalLocalizes, language))
            continue;
        if (!HasSafeNames(listed)) {
            OwnDebug::LogError("A book is left out, since its id or a version is no plain short name: " +
                               OutsideText::Start(listed.UniqueID));
            continue;
        }
        auto book = std::make_shared<AvailableBookInfo>(listed, GameController::BuildNumber, language);
        // The new entry takes over the preview already loaded, so the book has a picture while the
        // new one is fetched.
        if (const auto earlier = getBookInfoByID(listed.UniqueID))
            book->PreviewInfo.Attach(earlier->PreviewInfo.PreviewBundle);
        books.Add(std::move(book));
    }
    AvailableBooks = std::move(books);
}

void ServerManager::FetchNewGenres() {
    const QString& version = JSONData->NewGenresVersion;
    const auto onPackage = [this](const std::shared_ptr<Package>& package) {
        read_->SetLoadingLevel(0.95f);
        // The genres are parsed before done runs, so its receiver can already call IsNewGenreExist
        // for the lines it gets.
        ParseNewGenresAB(*package);
        RunOnce(read_->done, GenreLines);
    };
    // A version that fails the check never becomes part of a package name; the name is left empty
    // instead.
    GC.BundlesM->GetPackage("newgenres", IsSafeVersion(version) ? "newgenres_v" + version : QString(),
                            Bind(read_.get(), onPackage), {}, FailureHandler());
}

void ServerManager::Fail(const QString& error) {
    OwnDebug::LogError(error);
    RunOnce(read_->error, error);
}

Callback<QString> ServerManager::FailureHandler() {
    // Bound to the read that is current now, so a late failure of an overtaken read cannot end its
    // successor.
    return Bind(read_.get(), [this](const QString& error) { Fail(error); });
}

void ServerManager::ParseNewGenresAB(const Package& package) {
    // Cleared first, so that a package without readable genres leaves an empty list and not the
    // previous one.
    NewGenresInfo.clear();
    const auto text = package.ReadText("localiz-russian", OutsideText::LongestTable);
    // A package without this text passes silently; only a text that is there but cannot be read is
    // logged.
    if (!text && package.Contains("localiz-russian", Package::Kind::Text))
        OwnDebug::LogError("The new genres cannot be read: " + text.Message());
    // Unreadable JSON counts as a file without categories, so the refresh still ends in done.
    auto file = Json::Read<NewGenreLFile>(text.ValueOr({})).ValueOr({});
    if (const int cut = Json::CutTexts(file))
        OwnDebug::LogWarning(Format("{0} texts of the new genres were too long and are cut", cut));
    for (const NewGenreCategory& genre : file.Categories)
        NewGenresInfo.push_back({genre.ID, genre.Name, package.LoadSprite("sprite-" + genre.ID)});
}

QString ServerManager::GetStoriesJSONRootUrl() const {
    const QString languageFolder = LocalizController::IsForeignModeActive() ? "english/" : "";
    return JoinAddress(GC.platform.settings.Text("content.url"), languageFolder + ChannelFolder());
}

// Unlike the catalogue's address, this one has no language folder.
QString ServerManager::GetBundleRootUrl() const {
    // The same packages serve every platform.
    return JoinAddress(GC.platform.settings.Text("content.url"), "android/" + ChannelFolder());
}

QString ServerManager::GetRelevantBundleName(const QString& bookId, BundleTypeE kind, int chapterN,
                                             const QString& version) const {
    // The enum's value is the index, so a new kind needs its row at the same place in
    // PackageKinds.
    const PackageKind& package = PackageKinds[int(kind)];
    const auto book = getBookInfoByID(bookId);
    // A version passed in wins, and then the book need not be in the catalogue. Otherwise the
    // entry's own version counts, including one changed by Check_AB_Verdane_ChDrawnTest.
    const QString used = version.isEmpty() && book ? book->Versions.*package.version : version;
    if (!IsOnePathSegment(bookId) || !IsSafeVersion(used))
        return {};
    const QString number = chapterN == -1 ? QString() : QString::number(chapterN);
    // Chapter 3 of "Verdane_1" at version "1i1p7" becomes "v1i1p7/verdane_1_chapter3_v1i1p7"; its
    // preview at version "4" is "verdane_1_preview_v4", without a folder.
    const QString name = bookId.toLower() + u'_' + package.name + number + "_v" + used;
    return package.inVersionFolder ? u'v' + used + u'/' + name : name;
}

std::shared_ptr<AvailableBookInfo> ServerManager::getBookInfoByID(const QString& bookId) const {
    return AvailableBooks.Find(bookId);
}

QString ServerManager::GetAvailableLanguageForThisBook(const QString& bookId) const {
    const auto book = getBookInfoByID(bookId);
    // An unknown book counts as one without translations: Russian for a Russian interface, English
    // for any other.
    return LanguageOfBook(book ? book->AdditionalLocalizes : std::vector<QString>());
}

std::vector<QString> ServerManager::GetBooksInProgress() const {
    std::vector<QString> ids;
    for (const auto& book : AvailableBooks) {
        if (book->UpdatesWeekly)
            ids.push_back(book->UID);
    }
    return ids;
}

const std::vector<ServerGenreData>& ServerManager::GetGenresList() {
    // Before the first catalogue there is no front to replace. Later calls change the same list
    // that earlier callers hold by reference.
    if (!GenreLines.empty())
        GenreLines.front() = GC.DataC->GetRecentBooks();
    return GenreLines;
}

const NewGenreData* ServerManager::IsNewGenreExist(const QString& genreId) const {
    const auto found = std::ranges::find(NewGenresInfo, genreId, &NewGenreData::ID);
    return found != NewGenresInfo.end() ? &*found : nullptr;
}

void ServerManager::Check_AB_Verdane_ChDrawnTest() {
    const auto book = getBookInfoByID("Verdane_1");
    // Only this exact version is switched, so a second call changes nothing and a newer version
    // from the server stays as it is. The test group is asked for only when the version matches.
    if (book && book->Versions.BinVersion == "1i1p7" &&
        GC.ABC->GetAB_Verdane1_ChDrawnTest() == AB_Verdane1_ChDrawnTest::ShadowDrawn)
        book->Versions.BinVersion = "1i1p8";
}

} // namespace fablewick
