// The saved state while other programs open its files, and files of the wrong kind in a data folder.

#include "platform/base/Format.h"
#include "platform/loop/QuitSignals.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/Package.h"
#include "platform/storage/Preferences.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fablewick {
namespace {

// Its presence in the environment turns the first test below into the saver process, and its value
// is the file that process saves to.
constexpr auto SaverFile = "FABLEWICK_SAVER_FILE";
constexpr auto SavedMark = "saved ";
// Ends the saver if nobody kills it. The parent asks for 300 saves told and 100 openings, far
// fewer than this.
constexpr int MostSaves = 20'000;

/// Whether /proc/locks shows a lock of the process on the file.
bool HoldsLock(qint64 process, const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    QFile locks("/proc/locks");
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    // A line of /proc/locks gives the process and then major:minor:inode. The delimiters are part
    // of the search: inode 12 is sought as ":12 ", so 123 and 512 do not match.
    const QByteArray inode = ':' + QByteArray::number(quint64(status.st_ino)) + ' ';
    const QByteArray owner = ' ' + QByteArray::number(process) + ' ';
    for (const QByteArray& line : locks.readAll().split('\n')) {
        if (line.contains(inode) && line.contains(owner))
            return true;
    }
    return false;
}

/// What a backup tool, a sync program or the sqlite3 shell does: open the file, read, close.
void OpenAndClose(const QString& path) {
    sqlite3* other = nullptr;
    // SQLite opens lazily, so it is the SELECT that makes it read the file. Without
    // SQLITE_OPEN_CREATE a missing file stays missing.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK)
        sqlite3_exec(other, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // A failed open can leave a handle as well, so both outcomes end here; closing null does
    // nothing.
    sqlite3_close(other);
}

/// Saves one new key at a time. Run by the test below, it tells of each save. Run by itself, it opens and
/// closes another connection of its own after each: the lock of the first stays.
TEST(SavedState, EachSaveKeepsItsLockWhileAnotherConnectionComesAndGoes) {
    const bool watched = qEnvironmentVariableIsSet(SaverFile);
    const QTemporaryDir folder;
    const QString path = watched ? qEnvironmentVariable(SaverFile) : folder.filePath("preferences.db");
    const auto preferences = *Preferences::Open(path);
    for (int n = 1; n <= (watched ? MostSaves : 20); ++n) {
        preferences->SetInt(Format("k{0}", n), n);
        ASSERT_TRUE(preferences->Save());
        if (watched) {
            // The flush comes after Save has returned, so a number that reaches the parent stands
            // for a finished save and cannot be lost in this process's buffer.
            std::cout << SavedMark << n << std::endl;
            continue;
        }
        // The second connection is a temporary, gone at the end of this statement and so before
        // the lock is looked for. POSIX record locks belong to the process, and closing any
        // descriptor of the file drops them.
        EXPECT_EQ((*Preferences::Open(path))->GetInt(Format("k{0}", n)), n);
        EXPECT_TRUE(HoldsLock(QCoreApplication::applicationPid(), path)) << n;
    }
}

TEST(SavedState, EverySaveOutlastsAKillWhileAnotherProgramOpensAndClosesTheFile) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.db");
    QProcess saver;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(SaverFile, path);
    saver.setProcessEnvironment(environment);
    // Starts this same program again with just the test above, which the variable turns into the
    // saver.
    saver.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SavedState.EachSaveKeepsItsLock*"});
    ASSERT_TRUE(saver.waitForStarted(-1));

    QByteArray told;
    int opened = 0;
    bool locked = false;
    // Runs until enough saves have overlapped enough openings, or until the saver ends by itself.
    // Nothing is opened before the first mark, when the file surely exists.
    while (saver.state() == QProcess::Running && (told.count(SavedMark) < 300 || opened < 100)) {
        if (told.contains(SavedMark)) {
            locked = locked || HoldsLock(saver.processId(), path);
            OpenAndClose(path);
            ++opened;
        }
        saver.waitForReadyRead(2);
        told += saver.readAll();
    }
    // On Unix this is SIGKILL, so the saver gets no chance to close its database. What it had
    // already written to the pipe is collected after its end, and raises the number of saves to
    // check.
    saver.kill();
    saver.waitForFinished(-1);
    told += saver.readAll();
    EXPECT_TRUE(locked) << "/proc/locks showed no lock of the saver's on the file";

    const qsizetype mark = told.lastIndexOf(SavedMark);
    ASSERT_GE(mark, 0) << told.toStdString();
    // "saved 312" and a line end give 312. A number cut short, such as 31, would check fewer keys,
    // not report false losses.
    const int last = told.mid(mark + qstrlen(SavedMark)).split('\n').front().toInt();
    const auto saved = *Preferences::Open(path);
    QStringList lost;
    // Keys beyond the last one told are not looked at: the kill may fall between a save and its
    // mark.
    for (int n = 1; n <= last; ++n) {
        if (saved->GetInt(Format("k{0}", n)) != n)
            lost += QString::number(n);
    }
    EXPECT_EQ(lost.size(), 0) << "of " << last
                              << " saves, these were lost: " << lost.mid(0, 20).join(' ').toStdString();
}

/// The keys of a copy of the file without its log, or with a log of random bytes.
QStringList KeysOfTheFile(const QString& path, bool randomLog = false) {
    // Copying the main file alone leaves out whatever is still just in the log beside it. If the
    // copy does not open, the message is returned as the one key, so that a comparison fails and
    // shows why.
    const QTemporaryDir copy;
    const QString copied = copy.filePath("copy.db");
    QFile::copy(path, copied);
    if (randomLog) {
        // 65,536 bytes are filled as 16,384 numbers of four bytes. The fixed seed gives the same
        // bytes on each run.
        QByteArray bytes(64 << 10, 0);
        QRandomGenerator(5).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        std::ignore = WriteFile(copied + "-wal", bytes);
    }
    const auto preferences = Preferences::Open(copied);
    return preferences ? (*preferences)->Keys() : QStringList{preferences.Message()};
}

TEST(SavedState, TheFileAloneHoldsItAfterTheFirstSaveAndAtRest) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.db");
    const auto preferences = *Preferences::Open(path);
    preferences->SetString("Data", QByteArray(200'000, 'd'));
    ASSERT_TRUE(preferences->Save());
    // No waiting here: the first save must be in the file itself as soon as Save returns.
    EXPECT_EQ(KeysOfTheFile(path), QStringList{"Data"});

    for (const char* key : {"GDPRAccepted", "ShowPolicyNew"}) {
        preferences->SetInt(key, 1);
        ASSERT_TRUE(preferences->Save());
    }
    const QStringList all{"Data", "GDPRAccepted", "ShowPolicyNew"};
    // Later saves may stay in the log for a while. qWaitFor runs the event loop between its tries,
    // so work put off until the program is idle can move them into the file.
    EXPECT_TRUE(QTest::qWaitFor([&] { return KeysOfTheFile(path) == all; })) << KeysOfTheFile(path).join(' ');
    // A log that is not valid must neither hide the keys nor stop the file from opening.
    EXPECT_EQ(KeysOfTheFile(path, true), all);
}

// A program that holds the file for long holds up one statement, not each of them: a server's others wait
// behind every one.
TEST(SavedState, AWaitInVainForAnotherProgramsLockIsNotWaitedAgainAtOnce) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("server.db");
    auto database = *Database::Open(path, "CREATE TABLE t(x)");
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool done = false;
    std::thread other([&] {
        sqlite3* connection = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &connection);
        // IMMEDIATE takes the write lock at once; a plain BEGIN would take none before its first
        // statement. Setting held afterwards tells the test that the lock is in place.
        sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        std::unique_lock lock(mutex);
        held = true;
        changed.notify_all();
        // Let go in the end, so that a statement that waits for it gets through.
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return done; });
        // Closing rolls back the open transaction, which frees the lock.
        sqlite3_close(connection);
    });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return held; });
    }
    // The first INSERT gives up after a short wait. The second is allowed 6,000 times as much,
    // enough to outlast the holder and succeed, so its failure shows that it did not wait.
    database.WaitForLocks(10);
    const Status first = database.Execute("INSERT INTO t VALUES (1)");
    database.WaitForLocks(60'000);
    const Status next = database.Execute("INSERT INTO t VALUES (2)");
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    changed.notify_all();
    // Joined before the first ASSERT, which returns on failure: destroying a thread that is still
    // joinable would end the whole program.
    other.join();
    ASSERT_FALSE(first);
    EXPECT_THAT(first.Message(), HasText("database is locked"));
    EXPECT_FALSE(next) << "it waited again, until the other program let go";
}

bool IsPipe(const QString& path) {
    // lstat looks at the entry without opening it, which on a pipe could block, and does not
    // follow a link.
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// Each would wait for ever for the pipe's other end, or for bytes that never come.
TEST(SavedState, APipeInTheDataFolderIsRefusedWithoutWaiting) {
    const QTemporaryDir folder;
    const auto data = DataFolder::Open(folder.filePath("data"));
    ASSERT_TRUE(data);
    const auto in = [&](const QString& name) { return (*data)->PathOf(name); };
    // Pairs the name that becomes a pipe with the call that meets it. For "other.db-wal" the pipe
    // is the log, and the database beside it is what gets opened.
    const std::pair<const char*, std::function<QString()>> cases[] = {
        {"analytics/product.jsonl",
         [&] { return AppendToFile(in("analytics/product.jsonl"), "{}\n").Message(); }},
        {"preferences.db", [&] { return Preferences::Open(in("preferences.db")).Message(); }},
        {"other.db-wal", [&] { return Preferences::Open(in("other.db")).Message(); }},
        {"packages/0a1b", [&] { return Package::Open(in("packages/0a1b")).Message(); }},
        {"ledger.json", [&] { return ReadFile(in("ledger.json")).Message(); }},
    };
    for (const auto& [name, open] : cases) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(in(name)).path()));
        ASSERT_EQ(::mkfifo(QFile::encodeName(in(name)).constData(), 0600), 0) << name;
        EXPECT_THAT(open(), HasText("it is not a regular file")) << name;
        // Refusing must leave the entry as it was, neither replaced nor removed.
        EXPECT_TRUE(IsPipe(in(name))) << name;
    }
}

TEST(QuitSignals, EachEndsTheProgramAsItsOwnQuitDoes) {
    int quits = 0;
    QuitOnSignals([&] { ++quits; });
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // Compared anew for each signal, so that one that does nothing cannot pass on the count of
        // those before it. The event loop runs while waiting, as the quit need not happen inside
        // raise.
        const int before = quits;
        ASSERT_EQ(::raise(signal), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return quits > before; })) << signal;
    }
    // The function above refers to a local of this test, so it is replaced before the test
    // returns. The default actions then let these signals end the test program again.
    QuitOnSignals({});
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
}

} // namespace
} // namespace fablewick
