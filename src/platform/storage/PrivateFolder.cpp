/*
 * Opens files and folders for the storage code, with stricter checks below the folders held as
 * private. PrivateFolder::Open examines the folders above the path, makes what is missing, opens
 * the folder and enters it in a list that one mutex guards. OpenPath searches that list: below a
 * held folder it copies the folder's descriptor and walks down name by name, and elsewhere it
 * opens the path as it stands. OpenRegular builds on OpenPath and refuses what is not a regular
 * file. A private folder must be held before files below it are opened, or they take the plain
 * way.
 */
#include "platform/storage/PrivateFolder.h"

#include "platform/base/Format.h"

#include <QDir>

#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fablewick {
namespace {

// Guards Held(), which the constructor, the destructor and OpenPath may reach from different
// threads.
std::mutex& HeldLock() {
    static std::mutex lock;
    return lock;
}

std::vector<const PrivateFolder*>& Held() {
    static std::vector<const PrivateFolder*> folders;
    return folders;
}

// Works on the text alone and follows no link: /a/data/../b becomes /a/b. OpenPath compares such
// texts, and Walk never meets a ".." that would climb out of the held folder.
QString Clean(const QString& path) {
    return QDir::cleanPath(QDir(path).absolutePath());
}

QString LastError() {
    return qt_error_string(errno);
}

bool IsOthersLink(const QByteArray& path) {
    // lstat looks at the link itself; stat would report the owner of its target.
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && S_ISLNK(status.st_mode) &&
           status.st_uid != ::geteuid() && status.st_uid != 0;
}

/// The first folder above the path that someone but this user and root may change: one that another
/// user owns, or that group or others may write in without the sticky bit that keeps their names apart,
/// or a link that another user made, which leads wherever they like.
std::optional<QString> ChangeableAbove(const QString& path) {
    QString above = path;
    do {
        // The parent is taken first, so the path itself is not judged here. For /home/ann/data the
        // rounds look at /home/ann, /home and /, and the loop ends there because the root is its
        // own parent.
        above = QFileInfo(above).path();
        struct stat status {};
        if (IsOthersLink(QFile::encodeName(above)))
            return above;
        // In a do-while, continue goes on to the condition, so the climb resumes above a folder
        // that is not there yet.
        if (::stat(QFile::encodeName(above).constData(), &status) != 0)
            continue;
        // A folder like /tmp, owned by root with mode 1777, passes thanks to its sticky bit; one
        // with mode 0775 does not.
        const bool othersWrite = (status.st_mode & (S_IWGRP | S_IWOTH)) && !(status.st_mode & S_ISVTX);
        if ((status.st_uid != ::geteuid() && status.st_uid != 0) || othersWrite)
            return above;
    } while (above != QFileInfo(above).path());
    return std::nullopt;
}

/// The path with the links of its folders that exist followed, so that the folders above where it
/// really lies are held to the same rules.
QString Resolved(const QString& path) {
    QString existing = path;
    QString rest;
    // Moves missing names from the end of the path into rest. If /home/ann/link leads to /srv/x
    // and new/data is missing below it, /home/ann/link/new/data becomes /srv/x/new/data.
    while (!QFileInfo::exists(existing) && existing != QFileInfo(existing).path()) {
        rest = rest.isEmpty() ? QFileInfo(existing).fileName() : QFileInfo(existing).fileName() + u'/' + rest;
        existing = QFileInfo(existing).path();
    }
    const QString real = QFileInfo(existing).canonicalFilePath();
    if (real.isEmpty())
        return path;
    return rest.isEmpty() ? real : QDir(real).filePath(rest);
}

/// Creates the folder and those above it that are missing, each with the mode, less the umask.
bool MakeMissing(const QString& path, mode_t mode) {
    // The recursion climbs to the first folder that is there, at the latest the root, and makes
    // the missing ones on its way back, topmost first. EEXIST counts as made, since another
    // process may have been quicker.
    if (QFileInfo(path).isDir())
        return true;
    return MakeMissing(QFileInfo(path).path(), mode) &&
           (::mkdir(QFile::encodeName(path).constData(), mode) == 0 || errno == EEXIST);
}

int OpenFolder(const QByteArray& path) {
    return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool IsLink(int folder, const QByteArray& name, struct stat& status) {
    return ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

/// Opens the names one by one from the folder, none through a link and none of another user's.
Result<Descriptor> Walk(Descriptor at, const QString& path, const QStringList& names, int flags,
                        mode_t mode) {
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QByteArray name = QFile::encodeName(names[i]);
        // Each name but the last must be a folder; the last is one only when the caller asks with
        // O_DIRECTORY.
        const bool isFolder = i + 1 < names.size() || (flags & O_DIRECTORY);
        // The result can be ignored: a folder already there is fine, and any other failure shows
        // in the openat that follows.
        if (isFolder && (flags & O_CREAT))
            ::mkdirat(at.Get(), name.constData(), S_IRWXU);
        const int next = ::openat(at.Get(), name.constData(),
                                  (isFolder ? O_RDONLY | O_DIRECTORY : flags) | O_NOFOLLOW | O_CLOEXEC, mode);
        if (next < 0) {
            // Taken before IsLink, whose own system call may overwrite errno.
            const QString reason = LastError();
            struct stat status {};
            if (IsLink(at.Get(), name, status))
                return Error{Format("cannot open {0}: {1} is a link", path, names[i])};
            return Error{Format("cannot open {0}: {1}", path, reason)};
        }
        // The assignment closes the folder just left. With no names at all, the loop is skipped
        // and the caller gets the starting descriptor back.
        at = Descriptor(next);
        struct stat status {};
        // Stricter than the rule for the folders above: here even root's files are refused.
        if (::fstat(next, &status) != 0 || status.st_uid != ::geteuid())
            return Error{Format("cannot open {0}: {1} belongs to another user", path, names[i])};
    }
    return at;
}

} // namespace

Descriptor::~Descriptor() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

Result<std::unique_ptr<PrivateFolder>> PrivateFolder::Open(const QString& path) {
    const QString absolute = Clean(path);
    const QByteArray native = QFile::encodeName(absolute);
    const auto refused = [&](const QString& why) {
        return Error{
            Format("refused the data folder {0}: {1}; give a folder of your own, which only you may change",
                   absolute, why)};
    };
    // Both the path as written and the place it leads to are climbed, since a link may lie in a
    // good folder and point below a bad one.
    for (const QString& where : {absolute, Resolved(absolute)}) {
        if (const auto above = ChangeableAbove(where))
            return refused(Format("it lies in {0}, which another user may change", *above));
    }
    if (!MakeMissing(absolute, S_IRWXU))
        return Error{Format("cannot create the folder {0}: {1}", absolute, LastError())};

    Descriptor folder(OpenFolder(native));
    // A link of the user's own in its place is theirs to point where they like.
    if (struct stat link{}; folder.Get() < 0 && IsLink(AT_FDCWD, native, link)) {
        if (link.st_uid != ::geteuid())
            return refused("it is a link that another user made");
        // Without O_NOFOLLOW the link is followed. The checks below then judge the folder it leads
        // to, through the descriptor.
        folder = Descriptor(::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    struct stat status {};
    if (folder.Get() < 0 || ::fstat(folder.Get(), &status) != 0)
        return Error{Format("cannot use the folder {0}: {1}", absolute, LastError())};
    if (status.st_uid != ::geteuid())
        return refused("another user owns it");
    // Tested before the mode is tightened: 0755 passes and becomes 0700, but 0775 is refused, as a
    // later chmod would not undo what others have already put there.
    if (status.st_mode & (S_IWGRP | S_IWOTH))
        return refused("group or others may write in it");
    if (::fchmod(folder.Get(), S_IRWXU) != 0)
        return Error{Format("cannot use the folder {0}: {1}", absolute, LastError())};
    return std::unique_ptr<PrivateFolder>(new PrivateFolder(absolute, std::move(folder)));
}

PrivateFolder::PrivateFolder(QString path, Descriptor descriptor)
    : path_(std::move(path)), descriptor_(std::move(descriptor)) {
    // The list keeps the bare address, which stays valid because the class can be neither copied
    // nor moved and the destructor takes it out.
    const std::scoped_lock lock(HeldLock());
    Held().push_back(this);
}

PrivateFolder::~PrivateFolder() {
    const std::scoped_lock lock(HeldLock());
    std::erase(Held(), this);
}

Result<Descriptor> OpenPath(const QString& path, int flags, mode_t mode) {
    const QString absolute = Clean(path);
    Descriptor from;
    QString below;
    {
        const std::scoped_lock lock(HeldLock());
        const PrivateFolder* nearest = nullptr;
        for (const PrivateFolder* folder : Held()) {
            // The added slash keeps /a/database from counting as inside /a/data.
            const bool inside = absolute == folder->Path() || absolute.startsWith(folder->Path() + u'/');
            // Private folders may be nested, and the longest path wins. With /a/data and
            // /a/data/books held, /a/data/books/x.db is walked from the second, with x.db as the
            // only name.
            if (inside && (!nearest || folder->Path().size() > nearest->Path().size()))
                nearest = folder;
        }
        if (nearest) {
            // Copied while the lock is held, so the folder cannot be destroyed and its descriptor
            // closed in between. The walk then needs no lock.
            from = Descriptor(::fcntl(nearest->Get(), F_DUPFD_CLOEXEC, 0));
            below = absolute.sliced(nearest->Path().size());
        }
    }
    if (from.Get() >= 0)
        return Walk(std::move(from), absolute, below.split(u'/', Qt::SkipEmptyParts), flags, mode);

    const bool folder = flags & O_DIRECTORY;
    // The result is not looked at, because the open below reports a folder that could not be made.
    if (flags & O_CREAT)
        MakeMissing(folder ? absolute : QFileInfo(absolute).path(), folder ? mode : 0777);
    // O_CREAT makes files, not folders, so it is dropped for a folder, which MakeMissing has
    // already made.
    const int opened = ::open(QFile::encodeName(absolute).constData(),
                              (folder ? flags & ~O_CREAT : flags) | O_CLOEXEC, mode);
    if (opened < 0)
        return Error{Format("cannot open {0}: {1}", absolute, LastError())};
    return Descriptor(opened);
}

Result<Descriptor> OpenRegular(const QString& path, int flags, mode_t mode) {
    const bool looking = flags & O_PATH;
    const auto notRegular = [&] { return Error{Format("cannot open {0}: it is not a regular file", path)}; };
    // O_NONBLOCK makes the open of a pipe return at once instead of waiting for its other end.
    // O_PATH opens nothing for reading or writing, so it needs no such flag.
    auto file = OpenPath(path, looking ? flags : flags | O_NONBLOCK, mode);
    struct stat status {};
    // A pipe that nobody reads is not opened for writing at all.
    if (!file && !looking) {
        // Looks again with O_PATH only to find the better reason: a pipe or folder is named as not
        // regular, while for a link or a missing file the first error stands.
        if (const auto seen = OpenPath(path, O_PATH | (flags & O_NOFOLLOW));
            seen && ::fstat(seen->Get(), &status) == 0 && !S_ISREG(status.st_mode) &&
            !S_ISLNK(status.st_mode))
            return notRegular();
    }
    if (!file)
        return file;
    if (::fstat(file->Get(), &status) != 0)
        return Error{Format("cannot open {0}: {1}", path, LastError())};
    // Reached with O_PATH and O_NOFOLLOW together, which open the link itself instead of failing.
    if (S_ISLNK(status.st_mode))
        return Error{Format("cannot open {0}: {1} is a link", path, QFileInfo(path).fileName())};
    if (!S_ISREG(status.st_mode))
        return notRegular();
    // Gives the caller the blocking mode it asked for, now that the file is known to be regular.
    if (!looking && !(flags & O_NONBLOCK))
        ::fcntl(file->Get(), F_SETFL, ::fcntl(file->Get(), F_GETFL) & ~O_NONBLOCK);
    return file;
}

} // namespace fablewick
