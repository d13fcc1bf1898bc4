#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "localserver/chat/Worker.h"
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

    /// A picture that a request brings for a path; a poster has a small copy too.
    struct Upload {
        QString path;
        QByteArray bytes;
        QString smallCopy;
    };
    static Upload Picture(const QString& path, const QString& base64) {
        return {path, QByteArray::fromBase64(base64.toLatin1()), {}};
    }
    static Upload Poster(int storyId, const QString& base64);

    /// All the pictures of one request. Pictures decode at some 14 ns a pixel, and a phone's photograph
    /// has 12 million, so a chapter of a few of them decodes within a second and a half, away from the
    /// loop; 300 pictures of 32 million pixels, in 39 MB of PNG, took 134 s.
    static constexpr qint64 MostPixelsInUpload = 100'000'000;
    /// Measures each by its header alone, so that nothing is decoded yet: refuses them all when one is
    /// no PNG or JPEG, is damaged or larger than a picture may be, or when together they have more
    /// pixels than one request may bring.
    static Status Check(const std::vector<Upload>& uploads);
    /// Decodes them on the worker; then, on the loop, writes as they came those that decoded, with the
    /// small copies, and tells whether all were written.
    void Write(std::vector<Upload> uploads, std::function<void(bool)> done);
    /// Work of the same kind for others, such as a report's screenshot.
    Worker worker;

    void RemoveFolder(const QString& path);

private:
    std::optional<QByteArray> Bytes(const QString& path) const;
    bool WriteBytes(const QString& path, const QByteArray& bytes);

    QString packedFolder_;
    QString uploadFolder_;
};

} // namespace fablewick::server
