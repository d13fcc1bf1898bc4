#pragma once

#include "platform/base/Result.h"
#include "platform/media/Audio.h"
#include "platform/media/Sprite.h"
#include <QStringList>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>

namespace fablewick {

/// A content package: a ZIP file whose entries are read, and checked against their checksums, when asked for.
///
/// An asset is named by its full path, with or without the extension, or by its file name, likewise;
/// letter case does not count. A name never leads outside the package.
///
/// Any thread may read from it, a Stream or a Check may go on on another thread than the one that made it,
/// and the package may be unloaded meanwhile.
class Package : public std::enable_shared_from_this<Package> {
public:
    /// What an asset is, going by its extension. Assets of different kinds may share a name.
    enum class Kind { Any, Text, Picture, Sound, Font };

    // An archive can claim anything, and a small one can claim a great deal: opening refuses one whose
    // directory claims more than this, or an asset that is neither stored nor deflated, before anything is
    // inflated. docs/faults.md says why these numbers.
    static constexpr qint64 MostEntries = 4096;
    static constexpr qint64 LargestAsset = 64 << 20;
    static constexpr qint64 LargestTotal = 256 << 20;

    class Check;
    class Stream;

    static Result<std::shared_ptr<Package>> Open(const QString& path);
    /// A package that lies in memory.
    static Result<std::shared_ptr<Package>> FromBytes(const QByteArray& bytes);
    ~Package();

    /// Reads every entry, to find damage that opening does not, all at once: a Check spreads that out.
    Status Verify() const;
    /// From now on it holds nothing.
    void Unload();
    bool IsLoaded() const { return archive_.load() != nullptr; }

    /// The full paths, in the archive's order.
    QStringList AssetPaths() const;
    bool Contains(const QString& name, Kind kind = Kind::Any) const;
    /// Refuses an asset that the directory gives more than `largest` bytes, before anything is inflated.
    Result<QByteArray> Read(const QString& name, Kind kind = Kind::Any, qint64 largest = LargestAsset) const;
    Result<QByteArray> ReadText(const QString& name, qint64 largest = LargestAsset) const {
        return Read(name, Kind::Text, largest);
    }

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
    class Reader;
    explicit Package(std::unique_ptr<Archive> archive);
    static Result<std::shared_ptr<Package>> Admit(std::unique_ptr<Archive> archive);

    std::atomic<std::shared_ptr<const Archive>> archive_;
};

/// Reads one asset a piece at a time, so that the caller can spread the work over frames. It holds what it
/// reads from, so the package may be unloaded meanwhile.
class Package::Stream {
public:
    Stream(const Package& package, const QString& name, Kind kind);
    ~Stream();

    /// The next piece of at most Check::Piece bytes; empty once the asset is over.
    Result<QByteArray> Next();

private:
    std::unique_ptr<Reader> reader_;
    Status failed_;
};

/// Reads every entry of a package through, a piece at a time, so that the caller can spread the work over
/// frames. An entry is read no further than one byte beyond the size that the directory gives it, so the
/// whole check inflates no more than the package's claim. It holds what it reads from, as a Stream does.
class Package::Check {
public:
    /// How much of an entry it reads at a time: a few milliseconds even for the slowest method.
    static constexpr qint64 Piece = 256 << 10;

    explicit Check(const Package& package);
    ~Check();

    /// Reads one piece, and more while less than the budget has passed. True once the check is over.
    bool Step(std::chrono::nanoseconds budget);
    /// Once it is over: what it found.
    const Status& Found() const { return found_; }

private:
    struct Reading;
    std::unique_ptr<Reading> reading_;
    Status found_;
};

} // namespace fablewick
