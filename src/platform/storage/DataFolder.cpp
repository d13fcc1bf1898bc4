/*
 * Hands out a data folder only once its exclusive lock is held.
 */
#include "platform/storage/DataFolder.h"

#include "platform/base/Format.h"

#include <sys/file.h>

namespace fablewick {

Result<std::unique_ptr<DataFolder>> DataFolder::Open(const QString& path) {
    auto folder = PrivateFolder::Open(path);
    if (!folder)
        return folder.Failure();
    // Without LOCK_NB a second copy would hang here until the first ends.
    if (::flock((*folder)->Get(), LOCK_EX | LOCK_NB) != 0)
        return Error{Format("another copy is already running on the data folder {0}", (*folder)->Path())};
    // std::make_unique cannot reach the private constructor.
    return std::unique_ptr<DataFolder>(new DataFolder(std::move(*folder)));
}

} // namespace fablewick
