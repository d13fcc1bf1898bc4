/*
 * Checks the storage layer against real files in temporary folders: saved preferences with their
 * log, plain file reads and writes, and the folder that holds a program's data. Several tests
 * write through one Preferences object and read through another opened on the same path, so that
 * what they compare has come from the disk and not from memory. Damage, a full disk, links and
 * foreign owners are set up first, and the checks then cover both the answer returned and what is
 * left on the disk. Cases that need something owned by another user run only as root.
 */
#include "platform/base/Format.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/Package.h"
#include "platform/storage/Preferences.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fablewick {
namespace {

class Storage : public testing::Test {
protected:
    // Dereferences the result at once, so it is only for places where the opening must succeed.
    // Each call gives a separate object on the same file, which is how a test sees what has been
    // saved while the first object is still open.
    std::unique_ptr<Preferences> Open() { return *Preferences::Open(folder.filePath("preferences.db")); }

    QTemporaryDir folder;
};

TEST_F(Storage, PreferencesReachTheDiskTogetherAtASave) {
    const auto preferences = Open();
    preferences->SetInt("Old", 1);
    ASSERT_TRUE(preferences->Save());
    // Neither this deletion nor the two values after it may show before the next save: the second
    // reader below still finds the one old key.
    preferences->DeleteAll();
    // The quote and the dashes would break an SQL statement pasted together from text, and the
    // Russian letters check that the encoding survives.
    preferences->SetString("Data", "Привет'; --");
    preferences->SetInt("Flag", -3);
    EXPECT_EQ(Open()->Keys(), QStringList{"Old"});

    ASSERT_TRUE(preferences->Save());
    const auto reopened = Open();
    EXPECT_FALSE(reopened->HasKey("Old"));
    EXPECT_EQ(reopened->GetString("Data"), "Привет'; --");
    EXPECT_EQ(reopened->GetInt("Flag"), -3);
    // The stored text is no number, so asking for an integer gives the fallback, 9.
    EXPECT_EQ(reopened->GetInt("Data", 9), 9);
}

TEST_F(Storage, AFullDiskKeepsTheLastGoodStateAndTheNextSaveCatchesUp) {
    const auto preferences = Open();
    preferences->SetString("Data", "good");
    ASSERT_TRUE(preferences->Save());

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered to 256 KiB. The hard one stays as it was, because an ordinary
    // process could not raise it again afterwards.
    const rlimit tight{256 << 10, usual.rlim_max};
    // Writing past the limit raises this signal, which ends the process by default. Ignored, it
    // lets the write fail with an error, as it would on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const QByteArray large(1 << 20, 'x');
    preferences->SetString("Data", large);
    setrlimit(RLIMIT_FSIZE, &tight);
    const Status saved = preferences->Save();
    const Status written = WriteFile(folder.filePath("file"), large);
    // The limit holds for the whole process, so it is lifted before the checks; the second save
    // below has to write the full 1 MiB.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(written);
    // A failed write must not leave part of a file under the final name.
    EXPECT_FALSE(QFile::exists(folder.filePath("file")));
    EXPECT_EQ(Open()->GetString("Data"), "good");
    // The value is not set again: it must still be waiting in memory after the failed save, and
    // this save alone has to bring it to the disk.
    ASSERT_TRUE(preferences->Save());
    EXPECT_EQ(Open()->GetString("Data").size(), large.size());
}

TEST_F(Storage, ALargeValueRewrittenCostsTheLogItsOwnSizeInAFileOfAnyMake) {
    constexpr qsizetype Size = 1 << 20;
    // With 0 the file is created by Preferences itself. With 4096 it exists beforehand with pages
    // of that size, and its row "Old" shows that it was taken over and not replaced.
    for (const int olderPages : {0, 4096}) {
        QTemporaryDir here;
        const QString path = here.filePath("preferences.db");
        if (olderPages > 0) {
            ASSERT_TRUE(Database::Open(path,
                                       "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); "
                                       "INSERT INTO preferences VALUES ('Old', 1)",
                                       olderPages));
        }
        // Stays open until the sizes are compared, since closing moves the log into the file and
        // there would be nothing left to measure.
        const auto preferences = *Preferences::Open(path);
        EXPECT_EQ(preferences->GetInt("Old"), olderPages > 0 ? 1 : 0);
        preferences->SetString("Data", QByteArray(Size, 'a'));
        ASSERT_TRUE(preferences->Save());
        const qint64 logged = QFileInfo(path + "-wal").size();
        // Of another length, as most are, so that the old value's pages are let go.
        const QByteArray next(Size + 7, 'b');
        preferences->SetString("Data", next);
        // Only the growth since the first save counts. It must stay below 1.25 times the value,
        // 1,310,720 bytes for 1 MiB; logging the freed pages too would come to about twice the
        // value.
        ASSERT_TRUE(preferences->Save());
        // Not also the old pages, wiped.
        EXPECT_LT(QFileInfo(path + "-wal").size() - logged, Size + Size / 4) << olderPages;
        EXPECT_EQ((*Preferences::Open(path))->GetString("Data"), next);
    }
}

/// A player's file as a long read leaves it: a large document and two flags, all moved into the file itself
/// when it closes.
void WritePlayer(const QString& path) {
    const auto preferences = *Preferences::Open(path);
    preferences->SetString("Data", QByteArray(1 << 20, 'd'));
    preferences->SetInt("GDPRAccepted", 1);
    preferences->SetString("ShowPolicyNew", "1");
    ASSERT_TRUE(preferences->Save());
}

// The fixed seed gives the same bytes on each run, so a failure can be repeated. The bytes are
// filled four at a time, so size should be a multiple of 4; a remainder would stay zero.
QByteArray RandomBytes(qsizetype size) {
    QByteArray bytes(size, 0);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

TEST_F(Storage, ADamagedFileIsPutAsideAndWhatStillReadsStartsANewOne) {
    constexpr qsizetype Page = Database::LargestPageSize;
    // Each kind of damage comes with the keys that must outlive it. Overwriting a stretch inside
    // the 1 MiB document costs the document alone, and the two small flags are still read.
    const std::pair<const char*, QStringList> cases[] = {
        {"random bytes", {}},
        {"cut short", {}},
        {"a page of the document overwritten", {"GDPRAccepted", "ShowPolicyNew"}},
    };
    for (const auto& [damage, kept] : cases) {
        QTemporaryDir here;
        const QString path = here.filePath("preferences.db");
        WritePlayer(path);
        QByteArray bytes = *ReadFile(path);
        // This compares pointers, not text. It works because damage refers to the very pointer
        // stored in the array.
        if (damage == cases[0].first)
            bytes = RandomBytes(200'000);
        else if (damage == cases[1].first)
            bytes.truncate(70'000);
        else
            bytes.replace(4 * Page, Page, QByteArray(Page, '\xff'));
        ASSERT_TRUE(WriteFile(path, bytes));

        // The result is kept undereferenced here, so that a refusal can be reported with its
        // message.
        const auto preferences = Preferences::Open(path);
        ASSERT_TRUE(preferences) << damage << ": " << preferences.Message().toStdString();
        EXPECT_EQ((*preferences)->Keys(), kept) << damage;
        // The report is handed over once: a second call gives nothing, and neither does the next
        // opening of the file, which is sound again by then.
        const auto recovery = (*preferences)->TakeRecovery();
        ASSERT_TRUE(recovery) << damage;
        EXPECT_EQ(recovery->keys, kept.size());
        EXPECT_THAT(recovery->keptAs, HasText(path + ".damaged-20")) << damage;
        // What was put aside must be the damaged bytes unchanged, since the new file holds only
        // what could still be read.
        EXPECT_EQ(*ReadFile(recovery->keptAs), bytes) << damage;
        EXPECT_FALSE((*preferences)->TakeRecovery());

        (*preferences)->SetInt("GDPRAccepted", 2);
        ASSERT_TRUE((*preferences)->Save()) << damage;
        const auto reopened = *Preferences::Open(path);
        EXPECT_FALSE(reopened->TakeRecovery()) << damage;
        EXPECT_EQ(reopened->GetInt("GDPRAccepted"), 2) << damage;
        // A missing key reads as empty text, which is what the two cases that rescue nothing
        // expect.
        EXPECT_EQ(reopened->GetString("ShowPolicyNew"), kept.isEmpty() ? "" : "1") << damage;
    }
}

// An older log laid over a file that has moved on reads as the older state, but its pages no longer agree.
TEST_F(Storage, ALogThatDoesNotMatchItsFileIsFoundByTheSaveThatItFailsAndNothingInMemoryIsLost) {
    const QString path = folder.filePath("preferences.db");
    WritePlayer(path);
    {
        const auto preferences = Open();
        preferences->SetString("Data", QByteArray(400'000, 'b'));
        ASSERT_TRUE(preferences->Save());
        // Copied while the object is still open, because closing it would move the log into the
        // file.
        ASSERT_TRUE(QFile::copy(path + "-wal", folder.filePath("older-wal")));
    }
    {
        const auto preferences = Open();
        // Three saves of 100'000, 350'000 and 600'000 characters, each with one more key, shift
        // the file's pages so far that the older log no longer fits them.
        for (int n = 0; n < 3; ++n) {
            preferences->SetString("Data", QByteArray(100'000 + n * 250'000, 'c'));
            preferences->SetString(Format("k{0}", n), QByteArray(70'000, 'x'));
            ASSERT_TRUE(preferences->Save());
        }
    }
    // QFile::copy refuses to overwrite, so this also shows that the closed object left no log of
    // its own behind.
    ASSERT_TRUE(QFile::copy(folder.filePath("older-wal"), path + "-wal"));

    const auto preferences = Open();
    // Opening and reading succeed and show the older state, 400'000 characters long. The mismatch
    // comes to light only when a save has to change pages.
    EXPECT_FALSE(preferences->TakeRecovery());
    EXPECT_EQ(preferences->GetString("Data").size(), 400'000);
    preferences->SetString("k0", "written");
    preferences->SetInt("GDPRAccepted", 3);
    // The save must succeed all the same, carrying over what was read at the opening together with
    // the two changes just made.
    ASSERT_TRUE(preferences->Save());
    const auto recovery = preferences->TakeRecovery();
    ASSERT_TRUE(recovery);
    EXPECT_TRUE(QFile::exists(recovery->keptAs + "-wal"));
    // These are Data, GDPRAccepted and ShowPolicyNew from the older state, and k0 as set just now.
    // k1 and k2 were first saved after the older log was copied, so they are not in it.
    EXPECT_EQ(recovery->keys, 4);

    const auto reopened = Open();
    EXPECT_FALSE(reopened->TakeRecovery());
    EXPECT_EQ(reopened->Keys(), QStringList({"Data", "GDPRAccepted", "ShowPolicyNew", "k0"}));
    EXPECT_EQ(reopened->GetString("k0"), "written");
    EXPECT_EQ(reopened->GetString("Data").size(), 400'000);
}

TEST_F(Storage, AFileThatCannotBeOpenedForAnotherReasonIsRefusedAndLeftAlone) {
    // A folder in the file's place cannot be opened, but it is no damaged database either, so it
    // must not be renamed and no new file may appear beside it.
    ASSERT_TRUE(QDir(folder.path()).mkdir("preferences.db"));
    EXPECT_FALSE(Preferences::Open(folder.filePath("preferences.db")));
    EXPECT_TRUE(QFileInfo(folder.filePath("preferences.db")).isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"preferences.db"});
}

TEST_F(Storage, ADataFolderIsPrivateAndHeldByOne) {
    const QString path = folder.filePath("a/b");
    auto first = DataFolder::Open(path);
    ASSERT_TRUE(first);
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther));
    // The second opening is refused even within one process, for as long as the first object
    // lives.
    EXPECT_THAT(DataFolder::Open(path).Message(), HasText("already running"));
    // Nor does closing another descriptor of the folder, or of a file in it, let go of it.
    ::close(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY));
    ASSERT_TRUE(WriteFile((*first)->PathOf("file"), "x"));
    ASSERT_TRUE(ReadFile((*first)->PathOf("file")));
    EXPECT_THAT(DataFolder::Open(path).Message(), HasText("already running"));
    // Destroying the object is what gives the folder up; the opening after it must succeed at
    // once.
    first->reset();
    EXPECT_TRUE(DataFolder::Open(path));

    ASSERT_TRUE(WriteFile(folder.filePath("file"), ""));
    // A regular file stands where the parent folder would have to be, so nothing can be made below
    // it.
    EXPECT_FALSE(DataFolder::Open(folder.filePath("file/below")));
}

// Gives the permission bits together with set-user, set-group and sticky, without the file type.
// It follows links, so for a link it tells the mode of the target. If stat fails, the zeroed
// struct gives 0.
mode_t ModeOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

/// As another user of the machine would leave it. Root may give a file away; others skip those cases.
bool GiveAway(const QString& path) {
    return ::geteuid() == 0 && ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
}

TEST_F(Storage, AFolderThatOthersMayChangeIsNoDataFolder) {
    const QString open = folder.filePath("open");
    ASSERT_TRUE(QDir().mkdir(open));
    // The mode that mkdir gives depends on the umask, so 0777 is set outright.
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0);
    // Each entry pairs a path with the reason that the refusal must name. The loop further down
    // opens them all.
    std::vector<std::pair<QString, QString>> refused = {{open, "group or others may write in it"}};
    if (const QString theirs = folder.filePath("theirs"); QDir().mkdir(theirs) && GiveAway(theirs)) {
        refused.emplace_back(theirs, "another user owns it");
        // This folder does not exist. It is the one above it that rules it out, and the refusal
        // must come before anything is made there.
        refused.emplace_back(theirs + "/mine", "it lies in " + theirs + ", which another user may change");
    }
    // A link of one's own that leads below a folder that others may write in.
    const QString inner = open + "/inner";
    ASSERT_TRUE(QDir().mkdir(inner));
    ASSERT_TRUE(QFile::link(inner, folder.filePath("my-link")));
    refused.emplace_back(folder.filePath("my-link/data"),
                         "it lies in " + open + ", which another user may change");
    // A link that another user made above the folder, to a folder of this user's.
    const QString mine = folder.filePath("mine");
    ASSERT_TRUE(QDir().mkdir(mine));
    // With 0755 nobody else can write in the folder itself, so a refusal can only be due to the
    // link that leads to it.
    ASSERT_EQ(::chmod(QFile::encodeName(mine).constData(), 0755), 0);
    const QString theirLink = folder.filePath("their-link");
    ASSERT_TRUE(QFile::link(mine, theirLink));
    // Unlike chown, lchown changes the link itself and not the folder it points to.
    if (::geteuid() == 0 && ::lchown(QFile::encodeName(theirLink).constData(), 65534, 65534) == 0) {
        for (const char* below : {"/data", "/data/deeper"})
            refused.emplace_back(theirLink + below,
                                 "it lies in " + theirLink + ", which another user may change");
    }
    for (const auto& [path, why] : refused) {
        const auto opened = DataFolder::Open(path);
        // An opening that wrongly succeeds has no message to read, so it is shown as the word
        // "opened".
        EXPECT_THAT(opened ? QString("opened") : opened.Message(), HasText(why)) << path;
    }
    // A refusal changes nothing: the modes are neither tightened nor loosened, and none of the
    // missing folders has been made.
    EXPECT_EQ(ModeOf(open), 0777);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("theirs/mine")));
    EXPECT_FALSE(QFileInfo::exists(inner + "/data"));
    EXPECT_EQ(ModeOf(mine), 0755);
    EXPECT_TRUE(QDir(mine).isEmpty());
}

TEST_F(Storage, NothingInADataFolderIsOpenedOrChangedThroughALink) {
    const QString outside = folder.filePath("outside");
    const QString secret = outside + "/secret";
    // The folder "outside" does not exist yet; WriteFile has to make it.
    ASSERT_TRUE(WriteFile(secret, "secret"));
    // This differs from the owner-only mode of private files, so a change of mode made through a
    // link would show at the end.
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0644), 0);
    const auto data = DataFolder::Open(folder.filePath("data"));
    ASSERT_TRUE(data);
    const auto in = [&](const QString& name) { return (*data)->PathOf(name); };
    // Three of the names are links to the file outside and the fourth is a link to its folder, so
    // both the last part of a path and a part in its middle are tried.
    for (const auto& [name, target] : {std::pair{"analytics/tracker.jsonl", secret},
                                       {"preferences.db", secret},
                                       {"ledger.json", secret},
                                       {"cloud", outside}}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(in(name)).path()));
        ASSERT_TRUE(QFile::link(target, in(name)));
    }

    EXPECT_THAT(AppendToFile(in("analytics/tracker.jsonl"), "{}\n").Message(),
                HasText("tracker.jsonl is a link"));
    EXPECT_THAT(Preferences::Open(in("preferences.db")).Message(), HasText("preferences.db is a link"));
    EXPECT_THAT(ReadFile(in("ledger.json")).Message(), HasText("ledger.json is a link"));
    // Here the link is a folder halfway along the path, and the message has to name that part and
    // not the file.
    EXPECT_THAT(WritePrivateFile(in("cloud/saved-games/a.json"), "{}").Message(), HasText("cloud is a link"));
    EXPECT_FALSE(MakePrivateFolder(in("cloud/key-values")));
    EXPECT_FALSE(Package::Open(in("cloud/secret")));
    // Replaced, not written through.
    ASSERT_TRUE(WriteFile(in("ledger.json"), "{}"));
    EXPECT_FALSE(QFileInfo(in("ledger.json")).isSymLink());
    ASSERT_TRUE(WriteFile(in("theirs.json"), "{}"));
    if (GiveAway(in("theirs.json"))) {
        EXPECT_THAT(ReadFile(in("theirs.json")).Message(), HasText("belongs to another user"));
    }

    // Content, mode and listing together show that no write, change of mode or new file has got
    // out through the links.
    EXPECT_EQ(*ReadFile(secret), "secret");
    EXPECT_EQ(ModeOf(secret), 0644);
    EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"secret"});
}

TEST_F(Storage, OnlyARegularFileOfItsSizeIsRead) {
    ASSERT_TRUE(WriteFile(folder.filePath("ten"), "0123456789"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600), 0);
    // A device reports a size of 0, so looking at the size alone would not stop this read. The
    // reason expected below is that of the link's target.
    ASSERT_TRUE(QFile::link("/dev/zero", folder.filePath("zeros")));
    // The limit is inclusive: ten bytes pass with 10, and the same file is refused with 9 below.
    EXPECT_EQ(*ReadFile(folder.filePath("ten"), 10), "0123456789");
    // A pipe that nobody writes to would keep the open waiting, and the zeros never end.
    const std::pair<QString, const char*> refused[] = {
        {"ten", "more than 9 bytes"},
        {"pipe", "not a regular file"},
        {"zeros", "not a regular file"},
        {".", "not a regular file"},
        {"none", "none"},
    };
    for (const auto& [name, why] : refused)
        EXPECT_THAT(ReadFile(folder.filePath(name), 9).Message(), HasText(why)) << name;
}

TEST_F(Storage, APrivateFileAndTheFoldersMadeForItAreTheOwnersAlone) {
    const QString path = folder.filePath("a/b/file");
    ASSERT_TRUE(WritePrivateFile(path, "one"));
    // Written twice, because replacing a file must leave it as private as creating it does.
    ASSERT_TRUE(WritePrivateFile(path, "two"));
    EXPECT_EQ(*ReadFile(path), "two");
    // The mask keeps the bits of owner, group and others. It drops those that Qt reports for the
    // current user, which would repeat the owner's.
    EXPECT_EQ(QFile::permissions(path) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    for (const char* made : {"a", "a/b"})
        EXPECT_EQ(QFile::permissions(folder.filePath(made)) & 0x7077,
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
            << made;
}

TEST(PathSegments, NeverLeadElsewhere) {
    // Dots are fine inside a name; only "." and ".." as the whole name are refused.
    EXPECT_TRUE(IsOnePathSegment("Verdane_1.v2"));
    // Some of these matter in a URL: "%2e%2e" decodes to "..", and a question mark would start the
    // query.
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "a?b", "%2e%2e", "a\nb"})
        EXPECT_FALSE(IsOnePathSegment(name)) << name;
}

} // namespace
} // namespace fablewick
