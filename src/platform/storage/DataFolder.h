#pragma once

#include "platform/storage/PrivateFolder.h"

namespace fablewick {

/// The folder that holds a program's data, the application's or the server's: private to its owner, and
/// used by one process at a time.
class DataFolder {
public:
    /// Creates the folder when needed and locks it. The lock belongs to the folder's own open descriptor,
    /// so closing any other descriptor of the folder or of a file in it leaves it; it ends with the
    /// process, however that ends.
    static Result<std::unique_ptr<DataFolder>> Open(const QString& path);

    QString PathOf(const QString& name) const { return folder_->Path() + u'/' + name; }

private:
    explicit DataFolder(std::unique_ptr<PrivateFolder> folder) : folder_(std::move(folder)) {}

    std::unique_ptr<PrivateFolder> folder_;
};

} // namespace fablewick
