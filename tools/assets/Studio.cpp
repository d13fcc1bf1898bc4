/*
 * Turns recipes into finished files in two stages. Make has Order sort each recipe's words, and
 * Prepare then reads and checks the sources on the calling thread, where the problems, the
 * verdicts and the used files are changed without a lock. Prepare returns a job that holds copies
 * of what it needs and touches no member, so jobs can share a thread pool. Each writes its own
 * slot, and the slots are read after the pool is done. Scores and drawings are rendered through a
 * disk cache.
 */
#include "tools/assets/Studio.h"

#include "platform/media/Pictures.h"
#include "platform/storage/Files.h"
#include "tools/BookSource.h"
#include "tools/assets/LibraryMessages.h"
#include "tools/assets/Sounds.h"
#include "tools/assets/Synthesiser.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtEndian>

#include <array>

namespace fablewick::pack {
namespace {

/// Part of every cache key. Raise it when the same source would now come out differently.
constexpr int RenderingRevision = 1;
// No cache key holds this number, so a change to it also calls for a higher RenderingRevision.
constexpr int JpegQuality = 88;

// Searches the font folders first, then fonts/ under each data folder, subfolders included, and
// reads the first file that fits the name.
Result<QByteArray> ReadFont(const QString& name) {
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << data + "/fonts";
    for (const QString& folder : folders) {
        if (QDirIterator found(folder, {name}, QDir::Files, QDirIterator::Subdirectories); found.hasNext())
            return ReadFile(found.next());
    }
    return Error{"no such font is installed"};
}

/// The checksum of a PNG's chunk, over its type and data.
quint32 Crc32(QByteArrayView bytes) {
    static const auto table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

/// What is wrong with a PNG's chunks, up to its last, IEND: libpng prints its own line of such faults,
/// which no message handler sees.
QString PngFault(const QByteArray& bytes) {
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(signature))
        return {}; // Not a PNG: the decoder says what it is not.
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so 12 bytes more
    // than its length. IHDR, 13 bytes long at offset 8, has its checksum at 29, and the next chunk
    // begins at 33.
    for (qsizetype at = signature.size(); at + 12 <= bytes.size();) {
        const qsizetype length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (length > bytes.size() - at - 12)
            break;
        const QByteArrayView chunk(bytes.constData() + at + 4, length + 4);
        if (Crc32(chunk) != qFromBigEndian<quint32>(bytes.constData() + at + 8 + length))
            return "the picture is damaged in its " + chunk.first(4).toByteArray() + " chunk";
        if (chunk.startsWith("IEND"))
            return {};
        at += 12 + length;
    }
    return "the picture is cut short";
}

} // namespace

Assets Studio::Make(const QString& prefix, const Json::Value& list, const QStringList& writtenIn,
                    const Substitutions& texts) {
    Orders orders;
    if (list.is_object()) {
        for (const auto& item : list.get_object())
            Order(orders, prefix + QString::fromUtf8(item.key_c_str()), Json::TextOf(item.value()),
                  writtenIn);
    }

    // A std::map leaves its entries where they are as others are added, so a running job can hold
    // a reference to its slot while the loop goes on. The pool is declared later, so its
    // destructor waits for the jobs before the slots are gone.
    std::map<QString, Result<QByteArray>> results;
    std::map<QString, RecipePlace> places;
    QThreadPool pool;
    for (const auto& [path, recipe] : orders) {
        const RecipePlace& place = places[path] = [this, writtenIn, words = recipe.words] {
            return LineOf(sources_, writtenIn, words);
        };
        // A recipe that yields no job gets no slot, and so no asset.
        if (Job job = Prepare(path, recipe, texts, place)) {
            auto& result = results.emplace(path, QByteArray()).first->second;
            pool.start([&result, job = std::move(job)] { result = job(); });
        }
    }
    pool.waitForDone();

    Assets assets;
    for (auto& [path, result] : results)
        assets[path] = problems_.Take(places[path](), std::move(result));
    return assets;
}

// Sorts the words by their shape: "art/fox.svg night x2" is one file, the palette night and the
// scale 2. The files keep their order, because Prepare goes by the first to choose how the asset
// is made.
void Studio::Order(Orders& orders, const QString& path, const QString& words, const QStringList& writtenIn) {
    static const QRegularExpression scale("^x[0-9.]+$");
    Recipe recipe{words};
    for (const QString& word : words.split(' ', Qt::SkipEmptyParts)) {
        if (scale.match(word).hasMatch())
            recipe.scale = word.mid(1).toDouble();
        else if (word.contains('/') || word.startsWith("font:"))
            recipe.files << word;
        else
            recipe.palettes << word;
    }
    if (recipe.files.isEmpty())
        return problems_.Add(words.isEmpty() ? writtenIn.value(0) : LineOf(sources_, writtenIn, words),
                             path + ": the recipe names no file");
    if (!recipe.files[0].endsWith('/')) {
        orders[path] = recipe;
        return;
    }

    // A folder stands for each of its files in turn, under whatever else the recipe stacks on it.
    const QString folderName = recipe.files[0];
    const QDir folder(sources_.absoluteFilePath(folderName));
    if (!folder.exists())
        return problems_.Add(LineOf(sources_, writtenIn, words), folderName + ": no such folder");
    for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QString name = folder.relativeFilePath(files.next());
        // The source name has to be stored before the next line, whose replace() changes name
        // itself. With the path "pages/" and the folder "art/", 1/fox.svg goes to the order
        // pages/1/fox.png.
        recipe.files[0] = folderName + name;
        orders[path + name.replace(".svg", ".png").replace(".score", ".wav")] = recipe;
    }
}

/// Does at once what touches the studio, and returns the rest, which may run on any thread.
Studio::Job Studio::Prepare(const QString& path, const Recipe& recipe, const Substitutions& texts,
                            const RecipePlace& place) {
    const QString first = recipe.files[0];
    for (const QString& file : recipe.files)
        used_.insert(QDir::cleanPath(file));
    if (first.startsWith("font:"))
        return [first]() -> Result<QByteArray> {
            auto font = ReadFont(first.section(':', 1));
            return font ? font : Error{first + ": " + font.Message()};
        };
    if (!first.endsWith(".svg")) {
        auto bytes = ReadSource(sources_, first);
        if (!bytes) {
            problems_.Add(place(), bytes.Message());
            return {};
        }
        if (IsPicture(first) && !CheckPicture(first, *bytes, place))
            return {};
        if (IsSound(first) && !CheckSound(first, *bytes, place))
            return {};
        if (!first.endsWith(".score"))
            return [bytes = *std::move(bytes)] { return bytes; };
        const QString score = QString::fromUtf8(*bytes);
        // The key is the score's text without its name, so equal scores share one cached sound.
        // The name serves the error, which is not cached.
        return Cached(score, [first, score]() -> Result<QByteArray> {
            auto sound = Synthesise(score);
            return sound ? sound : Error{first + ": " + sound.Message()};
        });
    }

    QStringList layers;
    for (const QString& file : recipe.files) {
        // The loop goes on after a layer that fails, so that the faults of the others are found in
        // the same run. The count below then stops the recipe.
        if (auto layer = drawings_.Compose(file, recipe.palettes, texts, place))
            layers << *std::move(layer);
    }
    if (layers.size() < recipe.files.size())
        return {};
    const bool jpeg = path.endsWith(".jpg");
    // Two drawings share a cached picture when encoding, scale and composed layers agree. The
    // names stay out of the key, so the cached bytes must not depend on them.
    return Cached(QString("%1 %2 ").arg(jpeg).arg(recipe.scale) + layers.join('\n'),
                  [layers, names = recipe.files, jpeg, scale = recipe.scale]() -> Result<QByteArray> {
                      const auto picture = Rasterise(layers, names, scale);
                      if (!picture)
                          return picture.Failure();
                      return jpeg ? EncodeJpeg(*picture, JpegQuality) : EncodePng(*picture);
                  });
}

bool Studio::IsPicture(const QString& file) {
    return QStringList{"png", "jpg", "jpeg"}.contains(QFileInfo(file).suffix().toLower());
}

/// A picture goes into the package as it is, so the reader's own decoder must read it. What the decoder's
/// library says of it is the file's.
bool Studio::CheckPicture(const QString& file, const QByteArray& bytes, const RecipePlace& place) {
    // The verdict is kept per file, so a picture that several recipes use is decoded, and
    // complained of, once.
    if (const auto known = pictures_.find(file); known != pictures_.end())
        return known->second;
    if (const QString fault = PngFault(bytes); !fault.isEmpty()) {
        problems_.Add(place(), file + ": " + fault);
        return pictures_[file] = false;
    }
    // Must be made before the decoding, whose messages it gathers. If that fails, the first
    // message is added to the problem; if it succeeds, each one becomes a warning at its own
    // place.
    const LibraryMessages messages;
    const auto picture = DecodePicture(bytes);
    if (!picture) {
        const QString said = messages.Lines().isEmpty() ? QString() : " (" + messages.Lines()[0] + ')';
        problems_.Add(place(), file + ": " + picture.Message() + said);
    }
    for (const QString& line : picture ? messages.Lines() : QStringList()) {
        const auto [where, what] = LibraryMessages::Placed(file, line);
        problems_.Warn(where, what);
    }
    return pictures_[file] = bool(picture);
}

bool Studio::IsSound(const QString& file) {
    return QStringList{"wav", "ogg"}.contains(QFileInfo(file).suffix().toLower());
}

/// A sound goes into the package as it is, so the library that plays it must decode it to its end.
bool Studio::CheckSound(const QString& file, const QByteArray& bytes, const RecipePlace& place) {
    if (const auto known = sounds_.find(file); known != sounds_.end())
        return known->second;
    // Its lines are not read: it holds this thread's messages back from standard error, and
    // SoundFault gives the reason.
    const LibraryMessages messages;
    const QString fault = SoundFault(bytes);
    if (!fault.isEmpty())
        problems_.Add(place(), file + ": the sound cannot be played: " + fault);
    return sounds_[file] = fault.isEmpty();
}

std::set<QString> Studio::Used() const {
    std::set<QString> used = drawings_.Read();
    used.insert(used_.begin(), used_.end());
    return used;
}

Studio::Job Studio::Cached(const QString& source, Job render) const {
    // The revision leads the key, so raising it turns away each file cached before.
    const QByteArray key = QByteArray::number(RenderingRevision) + ' ' + source.toUtf8();
    const QString file = cache_.filePath(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex());
    return [file, render = std::move(render)]() -> Result<QByteArray> {
        if (auto kept = ReadFile(file))
            return kept;
        auto bytes = render();
        // A failure is not stored, so the next run renders again and reports it again.
        if (bytes)
            (void)WriteFile(file, *bytes); // Without the cache the next run is only slower.
        return bytes;
    };
}

} // namespace fablewick::pack
