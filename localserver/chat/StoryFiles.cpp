#include "localserver/chat/StoryFiles.h"

#include "chatstories/reading/protocol/ContentPaths.h"
#include "platform/base/Log.h"
#include "platform/media/Pictures.h"
#include "platform/storage/Files.h"

#include <QDir>

namespace fablewick::server {
namespace {

namespace Paths = chat::ContentPaths;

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

bool StoryFiles::WritePicture(const QString& path, const QString& base64) {
    const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    return DecodePicture(bytes) && WriteBytes(path, bytes);
}

bool StoryFiles::WritePosters(int storyId, const QString& base64) {
    const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    const auto poster = DecodePicture(bytes);
    return poster && WriteBytes(Paths::Poster(storyId), bytes) &&
           WriteBytes(
               Paths::SmallPoster(storyId),
               EncodePng(poster->scaled(SmallPosterSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void StoryFiles::RemoveFolder(const QString& path) {
    QDir(uploadFolder_ + u'/' + path).removeRecursively();
}

} // namespace fablewick::server
