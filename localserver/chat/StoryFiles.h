#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "platform/json/Json.h"

namespace fablewick::server {

/// The files of the chat stories' content host: what authors uploaded, over the packed samples.
/// Every path comes from chat::ContentPaths.
class StoryFiles {
public:
    /// The upload folder and all that is in it are private to the server's owner.
    StoryFiles(QString packedFolder, QString uploadFolder);

    /// What the host answers with.
    std::optional<QByteArray> Serve(const QString& path) const;
    /// Whether an author sent the file, which then holds over the packed one.
    bool Uploaded(const QString& path) const;

    template <class T>
    std::optional<T> Read(const QString& path) const {
        auto record = Json::Read<T>(Bytes(path).value_or(QByteArray()));
        return record ? std::optional(std::move(*record)) : std::nullopt;
    }
    template <class T>
    bool Write(const QString& path, const T& record) {
        return WriteBytes(path, Json::Write(record));
    }

    /// Each refuses what does not decode as a picture.
    bool WritePicture(const QString& path, const QString& base64);
    bool WritePosters(int storyId, const QString& base64);
    void RemoveFolder(const QString& path);

private:
    std::optional<QByteArray> Bytes(const QString& path) const;
    bool WriteBytes(const QString& path, const QByteArray& bytes);

    QString packedFolder_;
    QString uploadFolder_;
};

} // namespace fablewick::server
