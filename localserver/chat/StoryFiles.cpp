/*
 * Keeps the chat stories' files in two folders: the upload folder is looked in first and is the
 * one written to, and the packed folder stands behind it. Uploaded pictures take two steps that
 * the caller has to put in order, since Write does not call Check. Check measures them without
 * decoding; Write then decodes them on the worker and comes back to the loop to store them and
 * report.
 */
#include "localserver/chat/StoryFiles.h"

#include "chatstories/reading/protocol/ContentPaths.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/media/Pictures.h"
#include "platform/storage/Files.h"

#include <QDir>

namespace fablewick::server {
namespace {

namespace Paths = chat::ContentPaths;

// A box to fit within, not an exact size: the scaling keeps proportions, so a poster of 1000 by
// 1000 becomes 240 by 240.
constexpr QSize SmallPosterSize(240, 400);

} // namespace

StoryFiles::StoryFiles(QString packedFolder, QString uploadFolder)
    : packedFolder_(std::move(packedFolder)), uploadFolder_(std::move(uploadFolder)) {
    if (!MakePrivateFolder(uploadFolder_))
        Log::Error("Cannot make the folder of uploads private: " + uploadFolder_);
}

bool StoryFiles::Uploaded(const QString& path) const {
    return QFileInfo::exists(uploadFolder_ + u'/' + path);
}

std::optional<QByteArray> StoryFiles::Bytes(const QString& path) const {
    // The order makes an uploaded file hide the packed one of the same path.
    for (const QString& folder : {uploadFolder_, packedFolder_}) {
        if (auto bytes = ReadFile(folder + u'/' + path))
            return std::move(*bytes);
    }
    return std::nullopt;
}

std::optional<QByteArray> StoryFiles::Serve(const QString& path) const {
    if (!path.contains(u'/'))
        return std::nullopt;
    // The server fetches nothing from addresses that players name, so their own pictures are the default one.
    const auto bytes = Bytes(path);
    return !bytes && path.startsWith("Data/UserImages/user_") ? Bytes(Paths::DefaultUserImage) : bytes;
}

bool StoryFiles::WriteBytes(const QString& path, const QByteArray& bytes) {
    const Status written = WritePrivateFile(uploadFolder_ + u'/' + path, bytes);
    if (!written)
        Log::Error(written.Message());
    return bool(written);
}

StoryFiles::Upload StoryFiles::Poster(int storyId, const QString& base64) {
    Upload poster = Picture(Paths::Poster(storyId), base64);
    // Picture leaves this path empty, which is how Write knows that no small copy is wanted.
    poster.smallCopy = Paths::SmallPoster(storyId);
    return poster;
}

Status StoryFiles::Check(const std::vector<Upload>& uploads) {
    qint64 pixels = 0;
    for (const Upload& upload : uploads) {
        const auto size = MeasurePicture(upload.bytes);
        if (!size)
            return Error{Format("{0}: {1}", upload.path.section(u'/', -1).left(64), size.Message())};
        // Widened before the product: 50,000 by 50,000 is 2,500,000,000, more than a 32-bit int
        // holds.
        pixels += qint64(size->width()) * size->height();
    }
    if (pixels > MostPixelsInUpload)
        return Error{Format("the pictures have {0} pixels together, and {1} are the most", pixels,
                            MostPixelsInUpload)};
    return {};
}

void StoryFiles::Write(std::vector<Upload> uploads, std::function<void(bool)> done) {
    /// For each upload, whether it decoded, and its small copy's bytes.
    struct Decoded {
        std::vector<Upload> uploads;
        std::vector<std::optional<QByteArray>> smallCopies;
    };
    worker.Run<Decoded>(
        [uploads = std::move(uploads)]() mutable {
            Decoded decoded{std::move(uploads), {}};
            for (const Upload& upload : decoded.uploads) {
                const auto picture = DecodePicture(upload.bytes);
                // One entry for each upload keeps the two lists in step: nullopt for a picture
                // that did not decode, empty bytes when no small copy is wanted, otherwise the
                // scaled PNG.
                decoded.smallCopies.push_back(
                    !picture
                        ? std::nullopt
                        : std::optional(upload.smallCopy.isEmpty()
                                            ? QByteArray()
                                            : EncodePng(picture->scaled(SmallPosterSize, Qt::KeepAspectRatio,
                                                                        Qt::SmoothTransformation))));
            }
            return decoded;
        },
        [this, done = std::move(done)](Decoded& decoded) {
            bool written = true;
            for (std::size_t i = 0; i < decoded.uploads.size(); ++i) {
                const Upload& upload = decoded.uploads[i];
                const auto& small = decoded.smallCopies[i];
                // The loop goes on after a failure, so one bad picture makes the result false but
                // does not keep the others from being written.
                written &= small && WriteBytes(upload.path, upload.bytes) &&
                           (upload.smallCopy.isEmpty() || WriteBytes(upload.smallCopy, *small));
            }
            if (done)
                done(written);
        });
}

// Packed files under the same path are untouched, and Bytes finds them again afterwards.
void StoryFiles::RemoveFolder(const QString& path) {
    QDir(uploadFolder_ + u'/' + path).removeRecursively();
}

} // namespace fablewick::server
