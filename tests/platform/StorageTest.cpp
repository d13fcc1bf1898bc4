#include "platform/storage/DataFolder.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "tests/support/Testing.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fablewick {
namespace {

class Storage : public testing::Test {
protected:
    std::unique_ptr<Preferences> Open() { return *Preferences::Open(folder.filePath("preferences.db")); }

    QTemporaryDir folder;
};

TEST_F(Storage, PreferencesReachTheDiskTogetherAtASave) {
    const auto preferences = Open();
    preferences->SetInt("Old", 1);
    ASSERT_TRUE(preferences->Save());
    preferences->DeleteAll();
    preferences->SetString("Data", "Привет'; --");
    preferences->SetInt("Flag", -3);
    EXPECT_EQ(Open()->Keys(), QStringList{"Old"});

    ASSERT_TRUE(preferences->Save());
    const auto reopened = Open();
    EXPECT_FALSE(reopened->HasKey("Old"));
    EXPECT_EQ(reopened->GetString("Data"), "Привет'; --");
    EXPECT_EQ(reopened->GetInt("Flag"), -3);
    EXPECT_EQ(reopened->GetInt("Data", 9), 9);
}

TEST_F(Storage, AFullDiskKeepsTheLastGoodStateAndTheNextSaveCatchesUp) {
    const auto preferences = Open();
    preferences->SetString("Data", "good");
    ASSERT_TRUE(preferences->Save());

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{256 << 10, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    const QByteArray large(1 << 20, 'x');
    preferences->SetString("Data", large);
    setrlimit(RLIMIT_FSIZE, &tight);
    const Status saved = preferences->Save();
    const Status written = WriteFile(folder.filePath("file"), large);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(written);
    EXPECT_FALSE(QFile::exists(folder.filePath("file")));
    EXPECT_EQ(Open()->GetString("Data"), "good");
    ASSERT_TRUE(preferences->Save());
    EXPECT_EQ(Open()->GetString("Data").size(), large.size());
}

TEST_F(Storage, ALargeValueRewrittenCostsTheLogItsOwnSizeInAFileOfAnyMake) {
    constexpr qsizetype Size = 1 << 20;
    for (const int olderPages : {0, 4096}) {
        QTemporaryDir here;
        const QString path = here.filePath("preferences.db");
        if (olderPages > 0) {
            ASSERT_TRUE(Database::Open(path,
                                       "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); "
                                       "INSERT INTO preferences VALUES ('Old', 1)",
                                       olderPages));
        }
        const auto preferences = *Preferences::Open(path);
        EXPECT_EQ(preferences->GetInt("Old"), olderPages > 0 ? 1 : 0);
        preferences->SetString("Data", QByteArray(Size, 'a'));
        ASSERT_TRUE(preferences->Save());
        const qint64 logged = QFileInfo(path + "-wal").size();
        // Of another length, as most are, so that the old value's pages are let go.
        const QByteArray next(Size + 7, 'b');
        preferences->SetString("Data", next);
        ASSERT_TRUE(preferences->Save());
        // Not also the old pages, wiped.
        EXPECT_LT(QFileInfo(path + "-wal").size() - logged, Size + Size / 4) << olderPages;
        EXPECT_EQ((*Preferences::Open(path))->GetString("Data"), next);
    }
}

TEST_F(Storage, AFileThatIsNoDatabaseIsRefusedAndLeftAlone) {
    const QByteArray junk(4096, 'j');
    ASSERT_TRUE(WriteFile(folder.filePath("preferences.db"), junk));
    EXPECT_FALSE(Preferences::Open(folder.filePath("preferences.db")));
    EXPECT_EQ(*ReadFile(folder.filePath("preferences.db")), junk);
}

TEST_F(Storage, ADataFolderIsPrivateAndHeldByOne) {
    const QString path = folder.filePath("a/b");
    auto first = DataFolder::Open(path);
    ASSERT_TRUE(first);
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther));
    EXPECT_THAT(DataFolder::Open(path).Message(), HasText("already running"));
    first->reset();
    EXPECT_TRUE(DataFolder::Open(path));

    ASSERT_TRUE(WriteFile(folder.filePath("file"), ""));
    EXPECT_FALSE(DataFolder::Open(folder.filePath("file/below")));
}

TEST_F(Storage, OnlyARegularFileOfItsSizeIsRead) {
    ASSERT_TRUE(WriteFile(folder.filePath("ten"), "0123456789"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", folder.filePath("zeros")));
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
    ASSERT_TRUE(WritePrivateFile(path, "two"));
    EXPECT_EQ(*ReadFile(path), "two");
    EXPECT_EQ(QFile::permissions(path) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    for (const char* made : {"a", "a/b"})
        EXPECT_EQ(QFile::permissions(folder.filePath(made)) & 0x7077,
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
            << made;
}

TEST(PathSegments, NeverLeadElsewhere) {
    EXPECT_TRUE(IsOnePathSegment("Verdane_1.v2"));
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "a?b", "%2e%2e", "a\nb"})
        EXPECT_FALSE(IsOnePathSegment(name)) << name;
}

} // namespace
} // namespace fablewick
