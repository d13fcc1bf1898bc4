/*
 * Reads, replaces and appends to files, reporting failures as an error that carries the path and
 * the reason. Both whole-file writers go through one routine that fills a temporary file in the
 * target's folder and renames it over the target. Reading and appending open the path through
 * OpenRegular first and then hand the descriptor to QFile; only Qt resource paths are opened by
 * QFile directly.
 */
#include "platform/storage/Files.h"

#include "platform/base/Format.h"
#include "platform/storage/PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fablewick {
namespace {

Error Failure(const char* verb, const QString& path, const QString& why) {
    return {Format("cannot {0} {1}: {2}", verb, path, why)};
}

Error Failure(const char* verb, const QFileDevice& file) {
    return Failure(verb, file.fileName(), file.errorString());
}

// False leaves errno as the failing write set it, and the caller builds its message from that.
bool WriteAll(int descriptor, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno != EINTR)
            return false;
        // A write may take only part of the bytes, so the next one starts where it stopped. An
        // interrupted call returns -1, which counts as 0 here and is tried again.
        done += std::max<ssize_t>(written, 0);
    }
    return true;
}

/// Writes a new file beside the old one and renames it into its place, so that either stands whole. A
/// link in its place is replaced, never written through. The new file takes the old one's mode, or else
/// `mode` as the umask leaves it; a private one is 0600 whatever stood there.
Status Replace(const QString& path, const QByteArray& bytes, mode_t mode, bool isPrivate) {
    const QFileInfo info(path);
    // The steps below name files relative to this descriptor, so they stay in one folder even if
    // the path is renamed meanwhile.
    const auto folder =
        OpenPath(info.absolutePath(), O_RDONLY | O_DIRECTORY | O_CREAT, isPrivate ? S_IRWXU : 0777);
    if (!folder)
        return folder.Failure();
    const QByteArray name = QFile::encodeName(info.fileName());
    struct stat old {};
    const bool keepsMode = !isPrivate &&
                           ::fstatat(folder->Get(), name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
                           S_ISREG(old.st_mode);

    QByteArray temporary;
    Descriptor file;
    for (int attempt = 0; file.Get() < 0 && attempt < 100; ++attempt) {
        temporary = name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".new";
        file = Descriptor(::openat(folder->Get(), temporary.constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        // Only a name already taken is worth another random one; any other error would come back
        // each time.
        if (file.Get() < 0 && errno != EEXIST)
            break;
    }
    if (file.Get() < 0)
        return Failure("write", path, qt_error_string(errno));
    // The order matters: fchmod sets the old mode exactly, which the umask would have narrowed at
    // creation, and fsync puts the bytes on disk before the rename makes them visible. The first
    // step to fail skips the rest, so the old file stays.
    const bool written =
        (!keepsMode || ::fchmod(file.Get(), old.st_mode & 07777) == 0) && WriteAll(file.Get(), bytes) &&
        ::fsync(file.Get()) == 0 &&
        ::renameat(folder->Get(), temporary.constData(), folder->Get(), name.constData()) == 0;
    if (written)
        return {};
    // Built before unlinkat, which may overwrite errno.
    const Error failure = Failure("write", path, qt_error_string(errno));
    ::unlinkat(folder->Get(), temporary.constData(), 0);
    return failure;
}

} // namespace

Result<QByteArray> ReadFile(const QString& path, qint64 largestBytes) {
    QFile file(path);
    // Qt's resources are no files of the system.
    if (path.startsWith(u':')) {
        if (!file.open(QIODevice::ReadOnly))
            return Failure("read", file);
    } else {
        auto opened = OpenRegular(path, O_RDONLY);
        if (!opened)
            return opened.Failure();
        if (!file.open(opened->Release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return Failure("read", file);
    }
    const auto tooLarge = [&] {
        return Error{Format("cannot read {0}: it has more than {1} bytes", path, largestBytes)};
    };
    if (file.size() > largestBytes)
        return tooLarge();
    // It may grow while it is read, so the size is only where to begin.
    QByteArray bytes = file.read(file.size());
    while (!file.atEnd() && file.error() == QFile::NoError) {
        if (bytes.size() >= largestBytes)
            return tooLarge();
        // Asks for one byte beyond what is left, to tell a full file from one too large: with a
        // limit of 10 and 4 bytes held, it asks for 7, and an 11th byte proves the excess.
        const QByteArray more = file.read(std::min<qint64>(largestBytes - bytes.size(), 64 << 10) + 1);
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (file.error() != QFile::NoError)
        return Failure("read", file);
    if (bytes.size() > largestBytes)
        return tooLarge();
    return bytes;
}

Status WriteFile(const QString& path, const QByteArray& bytes) {
    return Replace(path, bytes, 0666, false);
}

bool MakePrivateFolder(const QString& path) {
    return bool(OpenPath(path, O_RDONLY | O_DIRECTORY | O_CREAT, S_IRWXU));
}

Status WritePrivateFile(const QString& path, const QByteArray& bytes) {
    return Replace(path, bytes, 0600, true);
}

Status AppendToFile(const QString& path, const QByteArray& bytes) {
    auto opened = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, 0666);
    if (!opened)
        return opened.Failure();
    QFile file(path);
    // The flush brings out a failed write here, while it can still be reported. Bytes written
    // before a failure stay in the file.
    if (!file.open(opened->Release(), QIODevice::Append, QFileDevice::AutoCloseHandle) ||
        file.write(bytes) != bytes.size() || !file.flush())
        return Failure("write", file);
    return {};
}

QString ShippedFile(const QString& name) {
    return QCoreApplication::applicationDirPath() + "/shipped/" + name;
}

bool IsOnePathSegment(const QString& name) {
    // Besides separators and control characters, this bars what has a meaning in an address:
    // "a%2Fb" would decode to "a/b".
    const auto leadsElsewhere = [](QChar c) { return c < u' ' || QStringView(u"/\\?#%:").contains(c); };
    return !name.isEmpty() && name != "." && name != ".." && std::ranges::none_of(name, leadsElsewhere);
}

} // namespace fablewick
