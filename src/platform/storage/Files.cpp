#include "platform/storage/Files.h"

#include "platform/base/Format.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace fablewick {
namespace {

Error Failure(const char* verb, const QFileDevice& file) {
    return {Format("cannot {0} {1}: {2}", verb, file.fileName(), file.errorString())};
}

bool OpenInItsFolder(QFileDevice& file, QIODevice::OpenMode mode) {
    QDir().mkpath(QFileInfo(file.fileName()).absolutePath());
    return file.open(mode);
}

} // namespace

Result<QByteArray> ReadFile(const QString& path, qint64 largestBytes) {
    QFile file(path);
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return Error{Format("cannot read {0}: it is not a regular file", path)};
    if (!file.open(QIODevice::ReadOnly))
        return Failure("read", file);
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
    QSaveFile file(path);
    if (!OpenInItsFolder(file, QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit())
        return Failure("write", file);
    return {};
}

bool MakePrivateFolder(const QString& path) {
    const QString absolute = QDir(path).absolutePath();
    if (QFileInfo(absolute).isDir())
        return true;
    return MakePrivateFolder(QFileInfo(absolute).path()) &&
           (QDir().mkdir(absolute, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
            QFileInfo(absolute).isDir());
}

Status WritePrivateFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!MakePrivateFolder(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) || file.write(bytes) != bytes.size() ||
        !file.flush() || !file.commit())
        return Failure("write", file);
    return {};
}

Status AppendToFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!OpenInItsFolder(file, QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush())
        return Failure("write", file);
    return {};
}

QString ShippedFile(const QString& name) {
    return QCoreApplication::applicationDirPath() + "/shipped/" + name;
}

bool IsOnePathSegment(const QString& name) {
    const auto leadsElsewhere = [](QChar c) { return c < u' ' || QStringView(u"/\\?#%:").contains(c); };
    return !name.isEmpty() && name != "." && name != ".." && std::ranges::none_of(name, leadsElsewhere);
}

} // namespace fablewick
