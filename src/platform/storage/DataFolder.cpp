#include "platform/storage/DataFolder.h"

#include "platform/base/Format.h"

#include <QDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fablewick {

Result<std::unique_ptr<DataFolder>> DataFolder::Open(const QString& path) {
    const QString absolute = QDir(path).absolutePath();
    const QByteArray native = QFile::encodeName(absolute);
    const auto unusable = [&] {
        return Error{Format("cannot use the data folder {0}: {1}", absolute, qt_error_string(errno))};
    };

    if (!QDir().mkpath(absolute))
        return Error{Format("cannot create the data folder {0}", absolute)};
    const int descriptor = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return unusable();
    std::unique_ptr<DataFolder> folder(new DataFolder(absolute, descriptor));

    if (::access(native.constData(), W_OK) != 0)
        return unusable();
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return Error{Format("another copy is already running on the data folder {0}", absolute)};
    if (::fchmod(descriptor, S_IRWXU) != 0)
        return unusable();
    return folder;
}

DataFolder::~DataFolder() {
    ::close(descriptor_);
}

} // namespace fablewick
