#pragma once

#include "platform/base/Result.h"

#include <memory>

namespace fablewick {

/// The folder that holds a player's data: private to its owner, and used by one process at a time.
class DataFolder {
public:
    /// Creates the folder when needed and locks it. The lock ends with the process, however that ends.
    static Result<std::unique_ptr<DataFolder>> Open(const QString& path);
    ~DataFolder();

    QString PathOf(const QString& name) const { return path_ + u'/' + name; }

private:
    DataFolder(QString path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}
    Q_DISABLE_COPY_MOVE(DataFolder)

    QString path_;
    int descriptor_;
};

} // namespace fablewick
