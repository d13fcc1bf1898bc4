/*
 * Checks that assets are found, read and verified in zip packages, and that damaged or excessive
 * packages are refused. Archives are built with libzip in temporary folders, and some are then
 * altered byte by byte. A package can be read whole by name, piece by piece through a stream, or
 * verified in steps by a check. Opening looks at the directory, whereas damage inside an entry
 * shows only when that entry is read. Unloading closes the package to new lookups but lets streams
 * and checks made earlier run to their end.
 */
#include "platform/storage/Package.h"
#include "platform/media/Pictures.h"
#include "platform/storage/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Testing.h"
#include "tests/support/ZipEdits.h"
#include <QTemporaryDir>
#include <latch>
#include <thread>
#include <zip.h>

namespace fablewick {
namespace {

// One pixel high; the width tells the tests which picture they were given.
QByteArray Png(int width) {
    QImage picture(width, 1, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return EncodePng(picture);
}

/// A package of those entries, each compressed by that method.
QByteArray Zipped(const std::vector<std::pair<QString, QByteArray>>& entries,
                  zip_int32_t method = ZIP_CM_STORE) {
    QTemporaryDir folder;
    const QString path = folder.filePath("package");
    zip_t* zip = zip_open(qPrintable(path), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The source does not copy the bytes, and libzip reads them only in zip_close, so the
        // entries must stay alive and unchanged until then.
        const auto index = zip_file_add(zip, qPrintable(name),
                                        zip_source_buffer(zip, bytes.constData(), bytes.size(), 0), 0);
        zip_set_file_compression(zip, index, method, 0);
    }
    zip_close(zip);
    return *ReadFile(path);
}

// Gives the same bytes for the same size, so that a test can compare what it reads: the byte at 1
// is 7919 >> 8 = 30.
QByteArray Bytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7919 >> 8);
    return bytes;
}

class Packages : public testing::Test {
protected:
    Packages() {
        // The names are chosen to be confused: Lake is both a sound and a picture, Ada has a
        // folder within hers, and Nada ends like Ada. The array lives past zip_close, which reads
        // from it.
        const std::pair<const char*, QByteArray> entries[] = {
            {"Assets/Book/Sounds/Lake.wav", "the sound of waves"},
            {"Assets/Book/Places/Lake.png", Png(2)},
            {"Assets/Book/People/Ada/Ada_Happy.png", Png(3)},
            {"Assets/Book/People/Ada/Old/Ada_Sad.png", Png(4)},
            {"Assets/Book/People/Nada/Nada_Sad.png", Png(5)},
            {"Assets/Book/Strings/English.json", "{}"},
        };
        zip_t* zip = zip_open(qPrintable(path), ZIP_CREATE, nullptr);
        for (const auto& [name, bytes] : entries) {
            const auto index =
                zip_file_add(zip, name, zip_source_buffer(zip, bytes.constData(), bytes.size(), 0), 0);
            zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
        }
        zip_close(zip);
    }

    QTemporaryDir folder;
    // Needs the folder, so it must be declared after it.
    QString path = folder.filePath("package");
};

TEST_F(Packages, FindAnAssetByPathOrPlainNameAndKind) {
    const auto package = *Package::Open(path);
    // The same asset by full path, by path in other case and without its ending, by file name and
    // by plain name.
    for (const char* name :
         {"Assets/Book/Strings/English.json", "assets/book/strings/ENGLISH", "English.json", "english"})
        EXPECT_EQ(package->ReadText(name).ValueOr({}), "{}") << name;
    // Refused are an empty name, a folder, paths that climb with dots, and Lake, which exists but
    // not as text.
    for (const char* name :
         {"", "Strings", "../package", "Assets/Book/People/../Strings/English.json", "Lake"})
        EXPECT_FALSE(package->ReadText(name)) << name;

    EXPECT_EQ(package->LoadSprite("lake").Size().width(), 2);
    // The ending names the sound, and the picture of the same plain name must not take its place.
    EXPECT_FALSE(package->LoadSpriteWhenShown("lake.wav"));
    const Sprite later = (*Package::Open(path))->LoadSpriteWhenShown("ada_happy");
    EXPECT_EQ(later.Size().width(), 3) << "the sprite keeps its package open";
    EXPECT_EQ(package->LoadAudio("lake").bytes, "the sound of waves");
    // Takes only what lies directly in the folder of that name: neither the picture in Old nor the
    // one in Nada.
    EXPECT_THAT(package->LoadAtlas("ada"), testing::ElementsAre(testing::Key("Ada_Happy")));

    package->Unload();
    EXPECT_FALSE(package->Contains("english"));
}

TEST_F(Packages, NeverPassDamageOn) {
    QByteArray bytes = *ReadFile(path);
    EXPECT_TRUE((*Package::FromBytes(bytes))->Verify());
    // A zip file keeps its directory at the end, so half a file has none and cannot be opened.
    for (const QByteArray& broken : {QByteArray(), QByteArray("<html>"), bytes.first(bytes.size() / 2)})
        EXPECT_FALSE(Package::FromBytes(broken));

    // The entries are stored uncompressed, so the words can be changed in place. The new word is
    // as long as the old one, which keeps every offset right and leaves only the checksum wrong.
    const auto flipped = *Package::FromBytes(bytes.replace("waves", "wives"));
    EXPECT_FALSE(flipped->Verify());
    EXPECT_FALSE(flipped->LoadAudio("Lake"));
    // Damage to one asset does not keep the others from loading.
    EXPECT_TRUE(flipped->LoadSprite("Lake"));
}

TEST(PackagePictures, ThatAreRefusedAreNamedInTheLog) {
    QTemporaryDir folder;
    const QString path = folder.filePath("package");
    // One pixel wider than any side that a picture may have.
    ASSERT_TRUE(WriteFile(path, Zipped({{"Places/Wide.png", Png(16'385)}, {"Places/Lake.png", Png(2)}})));
    const auto package = *Package::Open(path);
    const std::function<Sprite()> loads[] = {[&] { return package->LoadSprite("Wide"); },
                                             [&] { return package->LoadSpriteWhenShown("Wide"); }};
    for (const auto& load : loads) {
        LogCapture::Clear();
        // Asking for the size makes the second kind of sprite read its picture, so the log is
        // looked at only afterwards.
        EXPECT_EQ(load().Size(), QSize(0, 0));
        EXPECT_TRUE(LogCapture::Contains("Left out the picture Wide: The picture is too large"));
    }
    LogCapture::Clear();
    EXPECT_EQ(package->LoadSprite("Lake").Size().width(), 2);
    EXPECT_FALSE(LogCapture::Contains("Left out"));
}

TEST(PackageLimits, AreCheckedFromTheDirectoryBeforeAnythingIsInflated) {
    // The claim is the size that the directory states for each entry, though each holds two bytes;
    // 0 leaves the true size. Eight shares of an eighth stay within the total, while nine of a
    // ninth plus one byte pass it.
    const struct {
        const char* what;
        qint64 entries;
        qint64 claim;
        zip_int32_t method;
        bool admitted;
    } cases[] = {
        {"as many entries as allowed", Package::MostEntries, 0, ZIP_CM_STORE, true},
        {"one more", Package::MostEntries + 1, 0, ZIP_CM_STORE, false},
        {"an asset that claims more than one may", 1, Package::LargestAsset + 1, ZIP_CM_STORE, false},
        {"assets that claim all that a package may", 8, Package::LargestTotal / 8, ZIP_CM_STORE, true},
        {"assets that claim more than that", 9, Package::LargestTotal / 9 + 1, ZIP_CM_STORE, false},
        {"a deflated asset", 1, 0, ZIP_CM_DEFLATE, true},
        {"an asset compressed otherwise", 1, 0, ZIP_CM_BZIP2, false},
    };
    for (const auto& test : cases) {
        std::vector<std::pair<QString, QByteArray>> entries;
        for (int i = 0; i < test.entries; ++i)
            entries.emplace_back(QString("Assets/%1.json").arg(i), "{}");
        QByteArray bytes = Zipped(entries, test.method);
        if (test.claim)
            ZipEdits::ClaimSize(bytes, quint32(test.claim));
        const auto package = Package::FromBytes(bytes);
        ASSERT_EQ(bool(package), test.admitted) << test.what;
        // What claims more than it holds is damaged, and found so at its first bytes.
        if (package) {
            EXPECT_EQ(bool((*package)->Verify()), !test.claim) << test.what;
            // A reader that takes less refuses the asset by its claim, before inflating finds the damage.
            if (test.claim) {
                // With a limit one below the claim, the claim alone refuses the asset. With a
                // limit equal to it, reading begins and finds too few bytes.
                for (const auto& [largest, found] :
                     {std::pair{test.claim - 1, "more than"}, {test.claim, "damaged"}})
                    EXPECT_THAT((*package)->ReadText("Assets/0.json", largest).Message().toStdString(),
                                testing::HasSubstr(found))
                        << test.what;
            }
        }
    }
}

TEST(PackageCheck, ReadsAPieceAtATimeAndNoFurtherThanAnEntryClaims) {
    // Counts the steps of a whole check and gives its error, or an empty text if there is none.
    // With no time allowed, each step does as little as it can. The count starts at 1 because the
    // step that reports the end is not counted by the loop.
    const auto stepsOf = [](const QByteArray& bytes) {
        const auto package = *Package::FromBytes(bytes);
        Package::Check check(*package);
        int steps = 1;
        while (!check.Step(std::chrono::nanoseconds(0)))
            ++steps;
        return std::pair(steps, check.Found() ? QString() : check.Found().Message());
    };
    const QByteArray sound =
        Zipped({{"Music/Long.wav", Bytes(4 * Package::Check::Piece)}, {"Meta.json", "{}"}});
    const auto [steps, found] = stepsOf(sound);
    EXPECT_GE(steps, 4);
    EXPECT_EQ(found, "");

    QByteArray flipped = sound;
    ZipEdits::FlipAByteInEachEntry(flipped);
    // Both entries are damaged; the first one found is named.
    EXPECT_EQ(stepsOf(flipped).second, "Music/Long.wav is damaged");

    // The entry inflates to four pieces but claims 1000 bytes. The check must stop within its
    // first step and not inflate the rest.
    QByteArray swelling = Zipped({{"Zeros.json", QByteArray(4 * Package::Check::Piece, 0)}}, ZIP_CM_DEFLATE);
    ZipEdits::ClaimSize(swelling, 1000);
    EXPECT_EQ(stepsOf(swelling), std::pair(1, QString("Zeros.json is damaged")));

    const auto unloaded = *Package::FromBytes(sound);
    unloaded->Unload();
    EXPECT_FALSE(unloaded->Verify());
}

TEST(PackageStream, ReadsAnAssetAPieceAtATimeEvenOnceItsPackageIsUnloaded) {
    // Comes in four pieces, the last of 5 bytes. One is taken before the package is unloaded, so
    // three are left to read after it.
    const QByteArray whole = Bytes(3 * Package::Check::Piece + 5);
    const QByteArray bytes = Zipped({{"Chapter/Strings.json", whole}, {"Meta.json", "{}"}}, ZIP_CM_DEFLATE);
    // Reads to the end, which an empty piece marks, and counts the pieces that held something.
    const auto readAll = [](Package::Stream& stream) {
        QByteArray read;
        int pieces = 0;
        for (auto piece = stream.Next(); piece && !piece->isEmpty(); piece = stream.Next(), ++pieces) {
            EXPECT_LE(piece->size(), Package::Check::Piece);
            read += *piece;
        }
        return std::pair(read, pieces);
    };
    const auto package = *Package::FromBytes(bytes);
    Package::Stream stream(*package, "strings", Package::Kind::Text);
    const auto first = stream.Next();
    package->Unload();
    auto [rest, pieces] = readAll(stream);
    EXPECT_EQ(*first + rest, whole);
    EXPECT_EQ(pieces, 3);

    QByteArray flipped = bytes;
    ZipEdits::FlipAByteInEachEntry(flipped);
    // The package is a temporary, so the stream itself must keep what it reads from.
    Package::Stream damaged(**Package::FromBytes(flipped), "strings", Package::Kind::Text);
    // Runs until a piece fails. An empty piece would mean that the end came without an error, and
    // the assertion keeps that from looping for ever.
    while (const auto piece = damaged.Next()) {
        ASSERT_FALSE(piece->isEmpty()) << "the damage is never found";
    }
    // A stream that has failed gives the same error when it is asked again.
    EXPECT_EQ(damaged.Next().Message(), "Chapter/Strings.json is damaged");
    // A missing asset is reported by the first read, not when the stream is made.
    EXPECT_FALSE(Package::Stream(**Package::FromBytes(bytes), "Missing.json", Package::Kind::Text).Next());
}

TEST(PackageThreads, ReadOneArchiveAtOnceAndUnloadItMeanwhile) {
    const QByteArray flow = Bytes(3 * Package::Check::Piece + 5);
    const QByteArray strings = Bytes(2 * Package::Check::Piece + 11).toBase64();
    const QTemporaryDir folder;
    const QString path = folder.filePath("package");
    ASSERT_TRUE(WriteFile(
        path, Zipped({{"Chapter/Flow.json", flow}, {"Chapter/Strings.json", strings}}, ZIP_CM_DEFLATE)));
    const auto package = *Package::Open(path);
    // Made here and read there, as a worker reads a book's files.
    // A race is rare: enough rounds that one would show.
    constexpr int Rounds = 200;
    // Each round has its own stream and check, all on one package and made before it is unloaded,
    // so they must all finish correctly.
    std::vector<std::pair<std::unique_ptr<Package::Stream>, std::unique_ptr<Package::Check>>> readings;
    for (int round = 0; round < Rounds; ++round)
        readings.emplace_back(std::make_unique<Package::Stream>(*package, "strings", Package::Kind::Text),
                              std::make_unique<Package::Check>(*package));
    std::atomic<int> wrong = 0;
    // Holds both threads until the other has arrived, so that their reads overlap.
    std::latch started(2);
    std::thread other([&] {
        started.arrive_and_wait();
        for (auto& [stream, check] : readings) {
            QByteArray read;
            for (auto piece = stream->Next(); piece && !piece->isEmpty(); piece = stream->Next())
                read += *piece;
            while (!check->Step(std::chrono::nanoseconds(0))) {
            }
            // Adds one for a text that differs and one for a check that failed. Both threads add
            // to the count, which is why it is atomic.
            wrong += int(read != strings) + int(!check->Found());
        }
    });
    started.arrive_and_wait();
    // Reads another asset of the same archive meanwhile, then unloads the package while the other
    // thread may still be reading.
    for (int round = 0; round < Rounds; ++round)
        wrong += int(package->ReadText("flow").ValueOr({}) != flow);
    package->Unload();
    // The readings and the count belong to this function, so the other thread must be over before
    // they are compared or destroyed.
    other.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace fablewick
