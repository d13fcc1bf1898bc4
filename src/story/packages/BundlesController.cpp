/*
 * Turns the packages of a book and its chapters into parsed records, music and sprites, and
 * answers lookups from them. LoadBook has to complete before LoadChapter, which takes its chapter
 * count from the grid and its characters from the meta that LoadBook fills. Each load asks
 * BundlesM for packages, then starts a routine, held in reading_, that awaits the files and moves
 * each finished record into a member. The sprite and sound lookups go from an asset to a chapter
 * number through the grid, and from there to a package by its place in AllChaptersBundles.
 */
#include "story/packages/BundlesController.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/net/ServerManager.h"
#include "economy/offers/BookOffersController.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/loop/Job.h"
#include "reader/model/ReaderRules.h"
#include "story/BookController.h"
#include "story/BookLoadSolver.h"
#include "story/graph/AJObj.h"
#include "story/graph/StoryVariables.h"
#include "story/model/MusicNames.h"
#include "story/packages/BundlesManager.h"

namespace fablewick {
namespace {

constexpr int DefaultIntroLocation = 16;

// A linear search in which the first of several equal keys wins. The pointer leads into the vector
// itself, so it lasts no longer than the vector's present content.
template <class Item, class Key>
const Item* FindBy(const std::vector<Item>& items, Key Item::*field, const Key& key) {
    const auto found = std::ranges::find(items, key, field);
    return found != items.end() ? &*found : nullptr;
}

template <class Item>
const Item* At(const std::vector<Item>& items, int index) {
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends:
    // -1 becomes the largest size_t, which no vector reaches.
    return size_t(index) < items.size() ? &items[index] : nullptr;
}

bool Lists(const std::vector<QString>& ids, const QString& id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// A book's file, read, parsed and converted on a worker thread from the moment that it is made, while the
/// other files of the book are read likewise and frames go on.
template <class Record>
class BookFile {
public:
    BookFile(const Package& package, const QString& book, QString path)
        : path_(std::move(path)),
          reading_([stream = std::make_shared<Package::Stream>(
                        package, "Assets/Bundles/" + book + u'/' + path_, Package::Kind::Text)](
                       const std::stop_token& stop) { return Convert(*stream, stop); }) {}

    /// Waits for it and hands it over, or says what was wrong.
    Routine Into(Record& record, Status& status) {
        // On failure the record is left as it was, and on success the status is, so a caller
        // passes in a status that is still good and can test it after each file.
        co_await reading_.Over();
        auto read = reading_.Take();
        if (!read) {
            status = Error{path_ + ": " + read.Message()};
            co_return;
        }
        record = std::move(read->record);
        if (read->cut)
            OwnDebug::LogWarning(Format("{0}: {1} texts were too long and are cut", path_, read->cut));
    }

private:
    struct Read {
        Record record;
        int cut = 0;
    };

    /// On the worker thread.
    static Result<Read> Convert(Package::Stream& stream, const std::stop_token& stop) {
        Json::Parser parser;
        for (;;) {
            // Looked at once for each piece, so a stopped job gives up before it reads the next
            // one instead of running to the end of the file.
            if (stop.stop_requested())
                return Error{"Nobody waits for it any more"};
            const auto piece = stream.Next();
            if (!piece)
                return piece.Failure();
            // An empty piece marks the end of the stream; a failed read has already returned
            // above.
            if (piece->isEmpty())
                break;
            if (const Status fed = parser.Feed(*piece); !fed)
                return fed.Failure();
        }
        auto json = parser.Finish();
        // A text of a string table that is to be cut is shortened first, so that it is not converted whole.
        // Four bytes of UTF-8 a character leave the cut to be made as before.
        if constexpr (std::same_as<Record, AJLocalizInJSONFile>) {
            if (json)
                Json::ShortenTexts(*json, std::size_t(OutsideText::LongestText) * 4);
        }
        auto record = json ? Json::FromValue<Record>(*json) : json.Failure();
        if (!record)
            return record.Failure();
        // Record types that have a Check are validated here, still on the worker thread; for the
        // others this block is dropped at compile time.
        if constexpr (requires { record->Check(); }) {
            if (const Status checked = record->Check(); !checked)
                return checked.Failure();
        }
        Read read{std::move(*record)};
        // A book's string tables are shown as they stand, so they are held to what can be shown.
        if constexpr (std::same_as<Record, AJLocalizInJSONFile>)
            read.cut = Json::CutTexts(read.record);
        return read;
    }

    // Must stay declared before reading_: members are initialised in this order, and the stream's
    // address is built from path_ after the argument has been moved into it.
    QString path_;
    Job<Result<Read>> reading_;
};

/// A book's file that cannot be read, or breaks a budget, fails the load and is logged.
void Fail(const Callback<QString>& error, const QString& message) {
    OwnDebug::LogError(message);
    Run(error, message);
}

/// A book whose offers cannot be read is still a book.
std::optional<BOffersBookData> ReadOffers(const Package* package) {
    // A book without offers and one whose offers are unreadable give the caller the same empty
    // value; the second is also logged.
    if (!package)
        return std::nullopt;
    auto offers = ReadBookOffers(*package);
    if (offers)
        return std::move(*offers);
    OwnDebug::LogError("The book's offers cannot be read: " + offers.Message());
    return std::nullopt;
}

} // namespace

void BundlesController::LoadBook(const QString& id, bool continueChapter, Callback<bool> done,
                                 Callback<float> progress, Callback<QString> error) {
    OwnDebug::Log(Format("LoadBook {0} {1}", id, continueChapter));
    // Loading the same book again, as LoadChapter does to renew the bin, releases nothing here;
    // its open packages stay open.
    if (!CurrentBookUID.isEmpty() && CurrentBookUID != id)
        UnloadAllPackages();
    CurrentBookUID = id;
    InitLoadWasContinuingChapter = continueChapter;
    const auto arrived = [this, done, error](const Packages& packages) {
        // The routine before this one writes to the same members, so it is stopped before its
        // successor starts.
        reading_.Stop();
        reading_ = StartRoutine(ReadBook(packages, done, error));
    };
    GC.BundlesM->LoadInitBundlesForBook(id, continueChapter, Bind(this, arrived), std::move(progress), error);
}

void BundlesController::LoadChapter(int n, bool continueChapter, Callback<bool> done,
                                    Callback<float> progress, Callback<QString> error) {
    // While the list is empty, GetPackageByChapterN answers null without starting the recovery, so
    // lookups made during the load stay quiet.
    AllChaptersBundles.clear();
    if (!continueChapter && InitLoadWasContinuingChapter) {
        // A chapter starts in the catalogue's version, and so needs that version's bin.
        Log::Info("При входе в книгу было продолжение главы, поэтому надо обновить bin-бандл");
        // This LoadBook sets InitLoadWasContinuingChapter to false, so the repeated LoadChapter
        // passes the test above and cannot come round again. It gets no progress callback: the
        // caller's progress starts with the chapter packages.
        LoadBook(
            CurrentBookUID, false, [=, this](bool) { LoadChapter(n, false, done, progress, error); }, {},
            error);
        return;
    }
    // The grid sets the range: with 5 chapters listed, 1 to 5 pass and 0 or 6 end in the error. An
    // empty grid refuses every number. The comparison is made by cmp_greater because n is signed
    // and the size is not.
    if (n < 1 || std::cmp_greater(n, AssetsByChapterGrid.Chapters.size()))
        return Run(error, Format("The book {0} has no chapter {1}", CurrentBookUID, n));

    const auto arrived = [this, n, done, error](const Packages& packages) {
        // The packages are those of chapters 1 to n in order, so the last is chapter n's. The list
        // is not empty, since n is at least 1 by now.
        AllChaptersBundles = packages;
        CurrentChapterBundle = packages.back();
        reading_.Stop();
        reading_ = StartRoutine(ReadChapter(n, done, error));
    };
    GC.BundlesM->LoadChapterBundles(CurrentBookUID, n, continueChapter, AssetsByChapterGrid,
                                    Bind(this, arrived), std::move(progress), error);
}

void BundlesController::UnloadAllPackages() {
    // Reading is stopped first, because it draws on the packages that are released below.
    reading_.Stop();
    GC.BundlesM->ReleasePackage(CurrentBinBundle);
    GC.BundlesM->ReleasePackage(CurrentBRBundle);
    for (const auto& package : AllChaptersBundles)
        GC.BundlesM->ReleasePackage(package);
    // A failed load of the next chapter has emptied the list, but left this one.
    GC.BundlesM->ReleasePackage(CurrentChapterBundle);
}

bool BundlesController::IsBookLoaded() const {
    // Unloading leaves the pointer set, so a null test alone would still report a released chapter
    // as loaded.
    return CurrentChapterBundle && CurrentChapterBundle->IsLoaded();
}

// The parameters are values, not references, because the coroutine goes on after the callback that
// started it has returned.
Routine BundlesController::ReadBook(Packages packages, Callback<bool> done, Callback<QString> error) {
    // The places are fixed by the order of the steps in BundlesManager::LoadBook: base resources,
    // bin, then offers if the book has them. Change both together.
    CurrentBRBundle = packages[0];
    CurrentBinBundle = packages[1];
    // Set to null for a book without offers, so that the offers of the book before it do not
    // linger.
    CurrentOfferBundle = packages.size() > 2 ? packages[2] : nullptr;

    const QString language = GC.ServerM->GetAvailableLanguageForThisBook(CurrentBookUID);
    const Package& bin = *CurrentBinBundle;
    // All four files start reading as these objects are made, before the first wait. The waits
    // below merely collect them in turn, and after a failure the remaining ones are skipped.
    BookFile<AJLinkerMeta> meta(bin, CurrentBookUID, "Bin/Meta.json");
    BookFile<AJLinkerOutputBase> baseFile(bin, CurrentBookUID, "Bin/Base.json");
    BookFile<AJGridAssetJSON> grid(bin, CurrentBookUID, "Bin/AssetsByChapters.json");
    BookFile<AJLocalizInJSONFile> strings(bin, CurrentBookUID,
                                          Format("Bin/SharedStrings/{0}.json", language));
    // A fresh record for each load: whoever still holds the previous one through GetBaseJSONFile
    // keeps it unchanged.
    const auto base = std::make_shared<AJLinkerOutputBase>();
    Status read;
    co_await meta.Into(Meta, read);
    if (read)
        co_await baseFile.Into(*base, read);
    if (read)
        co_await grid.Into(AssetsByChapterGrid, read);
    if (read)
        co_await strings.Into(SharedStrings, read);
    if (!read)
        co_return Fail(error, read.Message());
    // Published once all four files are in, so a load that fails leaves the previous base in
    // place.
    BaseJSONFile = base;

    BookMusic.clear();
    for (const char* name : MusicClipNames)
        BookMusic[name] = CurrentBRBundle->LoadAudio(name);
    GC.BOffersC->InitializeBookOffersData(ReadOffers(CurrentOfferBundle.get()));
    Run(done, true);
}

Routine BundlesController::ReadChapter(int n, Callback<bool> done, Callback<QString> error) {
    const QString language = GC.ServerM->GetAvailableLanguageForThisBook(CurrentBookUID);
    BookFile<AJLinkerOutputChapterFlow> flowFile(*CurrentChapterBundle, CurrentBookUID,
                                                 Format("Chapter{0}/Flow.json", n));
    BookFile<AJLocalizInJSONFile> strings(*CurrentChapterBundle, CurrentBookUID,
                                          Format("Chapter{0}/Strings/{1}.json", n, language));
    const auto flow = std::make_shared<AJLinkerOutputChapterFlow>();
    Status read;
    co_await flowFile.Into(*flow, read);
    if (read)
        co_await strings.Into(CurrentChapterStrings, read);
    if (!read)
        co_return Fail(error, read.Message());
    // Handed out only after the strings have been read too, so a failed load does not replace the
    // flow.
    CurrentChapterFlow = flow;

    // Merging keeps the first sprite of a name.
    CurrentChapterCharacters.clear();
    // Characters come in the order in which chapters 1 to n first list them, so where two atlases
    // hold a sprite of the same name, the character listed earlier supplies it.
    for (const AJMetaCharacterData* character : GetPossibleCharactersOfThisChapter(n))
        CurrentChapterCharacters.merge(GetAllSpritesFromChAtlas(*character));
    Run(done, true);
}

std::vector<QString> BundlesController::GetBookCurrenciesVars() const {
    const std::vector<QString>& names = Meta.CurrenciesInOrderOfUI;
    // The result already begins with keys and diamonds, so a list that starts with "keys" has its
    // first two names skipped. For {keys, diamonds, gold} the loop adds gold alone; for {gold} it
    // starts at 0 and adds gold as well. The second name is not looked at.
    const int general = !names.empty() && names.front() == u"keys" ? 2 : 0;
    std::vector<QString> variables{KeysVariable, DiamondsVariable};
    for (size_t i = general; i < names.size(); ++i)
        variables.push_back(CurrencyVariable(names[i]));
    return variables;
}

// The index goes straight into the list and so counts from 0, unlike the n of LoadChapter.
QString BundlesController::GetChapterEntryPoint(int chapterIndex) const {
    const QString* entry = At(Meta.ChaptersEntryPoints, chapterIndex);
    return entry ? *entry : QString();
}

QString BundlesController::ConvertLowerCurNameToVariableName(const QString& name) {
    return CurrencyVariable(name);
}

QString BundlesController::FirstLetterToUpper(const QString& text) {
    // The namespace is needed: without it the name would find this method again and recurse
    // without end.
    return fablewick::FirstLetterToUpper(text);
}

const AJMetaCharacterData* BundlesController::GetCHMetaDataByAID(const QString& aid) const {
    return FindBy(Meta.Characters, &AJMetaCharacterData::AID, aid);
}

QString BundlesController::GetChAtlasNameByAID(const QString& aid) const {
    const AJMetaCharacterData* character = GetCHMetaDataByAID(aid);
    return character ? character->BaseNameInAtlas : QString();
}

Sprite BundlesController::GetCharacterSprite(const QString& name) const {
    const auto found = CurrentChapterCharacters.find(name);
    return found != CurrentChapterCharacters.end() ? found->second : Sprite();
}

QString BundlesController::GetIntroLocation() {
    // Zero or less counts as unset. The default is written into Meta, which is why this getter is
    // not const, and before IntroPlace is given that same Meta.
    if (Meta.IntroLocation <= 0)
        Meta.IntroLocation = DefaultIntroLocation;
    const AJMetaLocationData* location = IntroPlace(Meta);
    QString aid = location ? location->AID : QString();
    Log::Info("GetIntroLocation " + aid);
    return aid;
}

const AJMetaLocationData* BundlesController::GetLocationMetaDataByID(int id) const {
    return FindBy(Meta.Locations, &AJMetaLocationData::ID, id);
}

const AJMetaLocationData* BundlesController::GetLocationMetaDataByAID(const QString& aid) const {
    return FindBy(Meta.Locations, &AJMetaLocationData::AID, aid);
}

// Takes the lowest chapter among the assets that name the same file, this one included. If two
// locations share an idle sound and are listed in chapters 3 and 2, the answer is 2. As chapters
// load from 1 upwards, the lowest is loaded whenever one of the others is.
template <class Asset>
int BundlesController::FirstChapterSharing(const std::vector<Asset>& assets, const Asset& asset,
                                           QString Asset::*file) const {
    int first = -1;
    for (const Asset& other : assets) {
        const int n = other.*file == asset.*file ? GetChapterNByAssetAID(other.AID) : -1;
        if (n != -1 && (first == -1 || n < first))
            first = n;
    }
    return first;
}

Sprite BundlesController::GetLocationImage(const QString& aid) {
    const AJMetaLocationData* location = GetLocationMetaDataByAID(aid);
    const int n = GetChapterNByAssetAID(aid);
    // A background that no chapter lists is only left out.
    const Package* package = location && n != -1 ? GetPackageByChapterN(n) : nullptr;
    return package ? package->LoadSprite(location->SpriteName) : Sprite();
}

AudioClip BundlesController::GetLocationIdle(const QString& aid) {
    const AJMetaLocationData* location = GetLocationMetaDataByAID(aid);
    // An empty name has to leave here, or it would match the other locations without a sound and
    // borrow a chapter from them.
    if (!location || location->SoundIdleName.isEmpty())
        return {};
    const Package* package = GetPackageByChapterN(
        FirstChapterSharing(Meta.Locations, *location, &AJMetaLocationData::SoundIdleName));
    return package ? package->LoadAudio(location->SoundIdleName) : AudioClip();
}

AudioClip BundlesController::GetMusicClip(const QString& name) const {
    const auto found = BookMusic.find(name);
    return found != BookMusic.end() ? found->second : AudioClip();
}

Result<QByteArray> BundlesController::GetUITemplate() const {
    const QString name = "UI_" + Meta.UniqueID;
    Log::Info(name);
    // Needs the base resources package, so it may be called only once a book's packages have
    // arrived.
    return CurrentBRBundle->ReadText(name);
}

int BundlesController::GetChapterNByAssetAID(const QString& aid) const {
    const auto& chapters = AssetsByChapterGrid.Chapters;
    const auto found = std::ranges::find_if(chapters, [&](const AJGridAssetChapterJSON& chapter) {
        return Lists(chapter.CharactersIDs, aid) || Lists(chapter.LocationsIDs, aid);
    });
    // Turns a place in the grid into a chapter number: the first entry is chapter 1. If several
    // chapters list the asset, the earliest is given.
    return found != chapters.end() ? int(found - chapters.begin()) + 1 : -1;
}

const Package* BundlesController::GetPackageByChapterN(int n) {
    // Chapter n lies at n - 1. The -1 for an unlisted asset becomes -2 here, which At rejects like
    // a number past the end.
    if (const auto* package = At(AllChaptersBundles, n - 1))
        return package->get();
    // Between two chapters no package is at hand.
    if (!AllChaptersBundles.empty()) {
        GC.BookC->Recovery().Activate(
            CurrentBookUID, {CurrentBookUID,
                             n,
                             {},
                             LoadBookExceptionTypeE::NoChapterInABundles,
                             n < 1 ? QString("An asset lies in no chapter")
                                   : Format("An asset lies in chapter {0}, which is not loaded", n)});
    }
    return nullptr;
}

std::map<QString, Sprite> BundlesController::GetAllSpritesFromChAtlas(const AJMetaCharacterData& character) {
    std::map<QString, Sprite> sprites;
    if (const Package* package = GetPackageByChapterN(
            FirstChapterSharing(Meta.Characters, character, &AJMetaCharacterData::AtlasFileName))) {
        // The field may name several atlases: "a,b" loads a and then b, and a keeps any sprite
        // name they share. Empty parts are skipped, so a stray comma asks for no atlas. The search
        // for the chapter above compares the field whole, so "a" and "a,b" do not count as shared.
        for (const QString& atlas : character.AtlasFileName.split(u',', Qt::SkipEmptyParts))
            sprites.merge(package->LoadAtlas(atlas));
    }
    return sprites;
}

std::vector<const AJMetaCharacterData*> BundlesController::GetPossibleCharactersOfThisChapter(int n) const {
    std::vector<const AJMetaCharacterData*> characters;
    for (const AJGridAssetChapterJSON& chapter :
         std::span(AssetsByChapterGrid.Chapters)
             .first(std::min<size_t>(n, AssetsByChapterGrid.Chapters.size()))) {
        for (const QString& aid : chapter.CharactersIDs) {
            const AJMetaCharacterData* character = GetCHMetaDataByAID(aid);
            if (!character)
                Log::Error("character with aid " + aid + " not found in meta ");
            else if (std::ranges::find(characters, character) == characters.end())
                characters.push_back(character);
        }
    }
    return characters;
}

} // namespace fablewick
