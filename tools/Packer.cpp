#include "tools/Packer.h"

#include "core/net/model/ServerStoriesJSONData.h"
#include "platform/storage/Files.h"
#include "tools/BookPacker.h"
#include "tools/BookSource.h"

#include <QDirIterator>

namespace fablewick::pack {
namespace {

constexpr const char* Channels[] = {"debug/", "release/"};

/// pack.json: what belongs to no book.
struct Extras {
    Json::Value Shipped;
    QStringList ShippedPreviews;
    Json::Value NewGenres;
};
BOOST_DESCRIBE_STRUCT(Extras, (), (Shipped, ShippedPreviews, NewGenres))

/// Where in the catalogue a player comes upon a book: a line of the menu, or the dating stories.
struct Shelf {
    QStringList Books;
};
BOOST_DESCRIBE_STRUCT(Shelf, (), (Books))
struct DatingStory {
    QString BookID;
};
BOOST_DESCRIBE_STRUCT(DatingStory, (), (BookID))
struct DatingShelf {
    bool Enabled = false;
    std::vector<DatingStory> Dates;
};
BOOST_DESCRIBE_STRUCT(DatingShelf, (), (Enabled, Dates))
struct Shelves {
    std::vector<Shelf> Genres;
    DatingShelf DatesConfig;
};
BOOST_DESCRIBE_STRUCT(Shelves, (), (Genres, DatesConfig))

/// Replaces every text such as "@+3 18:00" by that time, so many days from today.
void FillDates(Json::Value& json, QDate today) {
    static const QRegularExpression relative(R"(^@([-+]\d+) (\d\d:\d\d)$)");
    if (json.is_object()) {
        for (auto& member : json.get_object())
            FillDates(member.value(), today);
    } else if (json.is_array()) {
        for (Json::Value& element : json.get_array())
            FillDates(element, today);
    } else if (const auto match = relative.match(Json::TextOf(json)); match.hasMatch()) {
        const QDate day = today.addDays(match.captured(1).toInt());
        json = Json::FromText(day.toString(Qt::ISODate) + 'T' + match.captured(2) + ":00");
    }
}

class Packer {
public:
    Packer(const QDir& sources, const QDir& output)
        : sources_(sources), output_(output), studio_(sources, output.filePath("pack-cache"), problems_) {}

    PackReport Run(QDate today) {
        if (const auto extras = ReadObject(sources_, "pack.json", problems_))
            extras_ = problems_.Take("pack.json", Json::FromValue<Extras>(*extras));
        Json::Object catalogue = ReadObject(sources_, "catalogue.json", problems_).value_or(Json::Object());
        // The application reads none of the catalogue when any of it is not what its record holds.
        if (!problems_.Any())
            CheckCatalogue(catalogue, today);
        // Every book depends on these and the palettes: what would follow from a fault in them is noise.
        if (problems_.Any())
            return Report();
        if (Json::Array* books = catalogue["Books"].if_array()) {
            for (Json::Value& entry : *books)
                AddBook(entry);
        }
        WarnOfHiddenBooks(catalogue);
        // A file that a misspelt recipe misses would be named twice.
        if (!problems_.Any())
            WarnOfUnusedFiles();
        if (sources_.exists("hard-offers.json"))
            catalogue["HardOffers"] =
                ReadObject(sources_, "hard-offers.json", problems_).value_or(Json::Object());

        Assets genres = studio_.Make("", extras_.NewGenres, {"pack.json"});
        const QString genresVersion = VersionOf(genres);
        catalogue["NewGenresVersion"] = Json::FromText(genresVersion);
        packages_["newgenres/newgenres_v" + genresVersion] = std::move(genres);

        Assets shipped = studio_.Make("shipped/", extras_.Shipped, {"pack.json"});
        if (sources_.exists("chat/assets.json"))
            shipped.merge(studio_.Make(
                "chat/", ReadObject(sources_, "chat/assets.json", problems_).value_or(Json::Object()),
                {"chat/assets.json"}));
        Json::Value dated = std::move(catalogue);
        FillDates(dated, today);
        const QByteArray text = Json::Write(dated, {.indented = true});
        if (!problems_.Any())
            WritePackages(shipped);
        // Last, so that a server never offers a catalogue whose packages are not there yet.
        if (!problems_.Any())
            WriteCatalogue(text);
        return Report();
    }

private:
    PackReport Report() const { return {problems_.ToStatus(), problems_.Warnings()}; }

    /// Read by the application's own record, as the catalogue will be once its dates are filled in.
    void CheckCatalogue(const Json::Object& catalogue, QDate today) {
        Json::Value dated = catalogue;
        FillDates(dated, today);
        if (const auto read = Json::Read<ServerStoriesJSONData>(Json::Write(dated)); !read)
            AddMismatch(problems_, sources_, {"catalogue.json"}, read.Message());
    }

    void WarnOfHiddenBooks(const Json::Object& catalogue) {
        const Shelves shelves = problems_.Take("catalogue.json", Json::FromValue<Shelves>(catalogue));
        QStringList shown;
        for (const Shelf& genre : shelves.Genres)
            shown << genre.Books;
        for (const auto& date : shelves.DatesConfig.Dates) {
            if (shelves.DatesConfig.Enabled)
                shown << date.BookID;
        }
        for (const QString& id : books_) {
            if (!shown.contains(id))
                problems_.Warn(LineOf(sources_, {"catalogue.json"}, id),
                               id + " stands in no line of Genres, so no player will come upon it");
        }
    }

    /// What lies in a packed book's folder, but that nothing draws, plays or copies.
    void WarnOfUnusedFiles() {
        const std::set<QString> used = studio_.Used();
        for (const QString& id : packedBooks_) {
            const QString folder = "books/" + id + '/';
            for (QDirIterator files(sources_.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
                 files.hasNext();) {
                const QString file = sources_.relativeFilePath(QFileInfo(files.next()).absoluteFilePath());
                if (!used.contains(file) && !file.endsWith(".story") &&
                    !QStringList{"book.json", "skin.json"}.contains(QFileInfo(file).fileName()))
                    problems_.Warn(file, "nothing uses this file");
            }
        }
    }

    /// Packs the book and completes its entry of the catalogue.
    void AddBook(Json::Value& entry) {
        const QString id = Json::TextOf(Json::Member(entry, "UniqueID"));
        if (!IsOnePathSegment(id) || !Json::Member(Json::Member(entry, "Profiles"), "Public").is_object())
            return problems_.Add("catalogue.json", "a book needs a UniqueID and Profiles.Public");

        books_ << id;
        Json::Value& profile = entry.at("Profiles").at("Public");
        const Promise promise = PromiseOf(profile);
        std::optional<PackedBook> packed = PackBook(sources_, id, promise.chapters, studio_, problems_);
        if (!packed)
            return;
        PackedBook& book = *packed;
        packedBooks_ << id;
        CheckChapters(id, promise, book.chapterCount);
        profile.get_object()["Versions"] = Json::ToValue(book.versions);
        entry.get_object()["AdditionalLocalizes"] = Json::ToValue(book.translations);
        if (extras_.ShippedPreviews.contains(id))
            shippedAddresses_ << book.previewAddress;
        packages_.merge(book.packages);
    }

    /// The most chapters that the catalogue offers any player, and the field that offers them.
    struct Promise {
        int chapters = 0;
        QString field = "AvailableChapters";
    };
    static Promise PromiseOf(const Json::Value& profile) {
        Promise promise;
        for (const char* field : {"AvailableChapters", "AvailableChaptersForVIP"}) {
            if (const int chapters = int(Json::IntegerOf(Json::Member(profile, field)).value_or(0));
                chapters > promise.chapters)
                promise = {chapters, field};
        }
        return promise;
    }

    /// Each chapter that a player is promised needs its file, and each file a chapter that a player
    /// can reach.
    void CheckChapters(const QString& id, const Promise& promise, int packed) {
        const QString file = "books/" + id + "/chapter%1.story";
        if (promise.chapters > packed)
            return problems_.Add(
                file.arg(packed + 1),
                QString("no such file, though %1 of %2 is %3").arg(promise.field, id).arg(promise.chapters));
        static const QRegularExpression chapter(R"(^chapter(\d+)\.story$)");
        for (const QString& name : QDir(sources_.filePath("books/" + id)).entryList(QDir::Files)) {
            const int number = chapter.match(name).captured(1).toInt();
            if (number > packed + 1)
                problems_.Warn(file.arg(number),
                               QString("not packed, since chapter%1.story is missing").arg(packed + 1));
            else if (number > promise.chapters && number <= packed)
                problems_.Warn(file.arg(number), QString("beyond the %1 chapters of %2's %3, so no player "
                                                         "reaches it")
                                                     .arg(promise.chapters)
                                                     .arg(id, promise.field));
        }
    }

    void WritePackages(const Assets& shipped) {
        for (const auto& [address, assets] : packages_) {
            QStringList folders;
            for (const QString channel : Channels)
                folders << "content/android/" + channel;
            if (shippedAddresses_.contains(address))
                folders << "shipped/";
            for (const QString& folder : folders) {
                // The address holds the hash of the contents: what is there already is right.
                if (const QString path = output_.filePath(folder + address); !QFile::exists(path))
                    problems_.Check(path, WriteArchive(path, assets));
            }
        }
        for (const auto& [name, bytes] : shipped)
            Write(name, bytes);
    }

    void WriteCatalogue(const QByteArray& text) {
        Write("shipped/test_stories.json", text);
        for (const QString folder : {"content/english/", "content/"}) {
            for (const char* channel : Channels)
                Write(folder + channel + "stories.json", text);
        }
    }

    void Write(const QString& name, const QByteArray& bytes) {
        problems_.Check(name, WriteFile(output_.filePath(name), bytes));
    }

    QDir sources_;
    QDir output_;
    Problems problems_;
    Studio studio_;
    Extras extras_;
    QStringList books_;
    QStringList packedBooks_;
    std::map<QString, Assets> packages_;
    QStringList shippedAddresses_;
};

} // namespace

PackReport Pack(const QDir& sources, const QDir& output, QDate today) {
    return Packer(sources, output).Run(today);
}

} // namespace fablewick::pack
