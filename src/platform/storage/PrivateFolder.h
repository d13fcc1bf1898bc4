#pragma once

#include "platform/base/Result.h"

#include <memory>
#include <utility>

#include <sys/types.h>

namespace fablewick {

/// A file descriptor, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Descriptor();

    int Get() const { return descriptor_; }
    /// The caller closes it from now on.
    int Release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

/// A folder that only its owner controls: a data folder of the application or of the server.
///
/// While one is held, every path below it that the storage functions open is walked from the folder's own
/// descriptor, one name at a time, and refused where a name is a link or belongs to another user. So no
/// byte is read or written, and no mode changed, through a link that somebody left there, and a rename
/// of a folder above it changes nothing.
class PrivateFolder {
public:
    /// Creates the folder 0700 when it is missing, and makes one that is there 0700. Refused, with the
    /// reason, when another user owns it, when group or others may write in it, or when it lies in a
    /// folder that another user may change.
    static Result<std::unique_ptr<PrivateFolder>> Open(const QString& path);
    ~PrivateFolder();

    const QString& Path() const { return path_; }
    int Get() const { return descriptor_.Get(); }

private:
    PrivateFolder(QString path, Descriptor descriptor);
    Q_DISABLE_COPY_MOVE(PrivateFolder)

    QString path_;
    Descriptor descriptor_;
};

/// open(2) for the storage functions: below a private folder that is held, as said there; elsewhere by
/// the path as it stands. With O_CREAT, the folders missing on the way are made, and with O_DIRECTORY too
/// the folder named, with the mode then (else 0777), less the umask; below a private folder, each 0700.
Result<Descriptor> OpenPath(const QString& path, int flags, mode_t mode = 0600);

/// OpenPath for a file that must be a regular one: a pipe, a device, a folder or, below a private folder, a
/// link is refused, and the open never waits for a pipe's other end. Every file that the programs open from
/// their folders is opened through it. With O_PATH it only looks: such a descriptor reads and writes
/// nothing, and closing it ends none of the locks that the process holds on the file, SQLite's among them.
Result<Descriptor> OpenRegular(const QString& path, int flags, mode_t mode = 0600);

} // namespace fablewick
