#pragma once

#include "platform/base/Result.h"
#include "platform/media/Audio.h"
#include "platform/media/Sprite.h"
#include <QStringList>
#include <map>
#include <memory>

namespace fablewick {

/// A content package: a ZIP file whose entries are read, and checked against their checksums, when asked for.
///
/// An asset is named by its full path, with or without the extension, or by its file name, likewise;
/// letter case does not count. A name never leads outside the package.
class Package : public std::enable_shared_from_this<Package> {
public:
    /// What an asset is, going by its extension. Assets of different kinds may share a name.
    enum class Kind { Any, Text, Picture, Sound, Font };

    static Result<std::shared_ptr<Package>> Open(const QString& path);
    /// A package that lies in memory.
    static Result<std::shared_ptr<Package>> FromBytes(const QByteArray& bytes);
    ~Package();

    /// Reads every entry, to find damage that opening does not.
    Status Verify() const;
    /// From now on it holds nothing.
    void Unload();
    bool IsLoaded() const { return archive_ != nullptr; }

    /// The full paths, in the archive's order.
    QStringList AssetPaths() const;
    bool Contains(const QString& name, Kind kind = Kind::Any) const;
    Result<QByteArray> Read(const QString& name, Kind kind = Kind::Any) const;
    Result<QByteArray> ReadText(const QString& name) const { return Read(name, Kind::Text); }

    // Each of these gives an empty value for an asset that is missing or damaged.

    Sprite LoadSprite(const QString& name) const;
    /// The same, read only while it is measured or painted. The sprite keeps the package open.
    Sprite LoadSpriteWhenShown(const QString& name) const;
    AudioClip LoadAudio(const QString& name) const;
    /// The font's family name.
    QString LoadFont(const QString& name) const;
    /// The pictures directly in a folder, by their plain names. The folder is named by its full path
    /// or by the end of it.
    std::map<QString, Sprite> LoadAtlas(const QString& folder) const;

private:
    struct Archive;
    explicit Package(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> archive_;
};

} // namespace fablewick
