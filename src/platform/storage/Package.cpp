#include "platform/storage/Package.h"

#include "platform/media/Fonts.h"
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <zip.h>

namespace fablewick {

namespace {

/// An archive can claim any size for an entry; nothing real comes near this.
constexpr zip_uint64_t LargestAsset = 256 << 20;

Package::Kind KindOf(const QString& path) {
    using enum Package::Kind;
    static const QHash<QString, Package::Kind> kinds = {{"png", Picture}, {"jpg", Picture}, {"jpeg", Picture},
                                                        {"wav", Sound},   {"ogg", Sound},   {"ttf", Font}};
    return kinds.value(QFileInfo(path).suffix().toLower(), Text);
}

QString PlainName(const QString& path) {
    return QFileInfo(path).completeBaseName();
}
QString FolderOf(const QString& path) {
    return path.first(path.lastIndexOf(u'/') + 1);
}

Sprite SpriteFrom(const Result<QByteArray>& bytes) {
    return bytes ? Sprite::Lazy(*bytes).ValueOr({}) : Sprite();
}

} // namespace

struct Package::Archive {
    struct Entry {
        QString path;
        Kind kind;
        zip_uint64_t index;
        zip_uint64_t size;
    };

    void Index();
    const Entry* Find(const QString& name, Kind kind) const;
    Result<QByteArray> Read(const Entry& entry) const;

    /// What the archive reads from, when that is not a file.
    QByteArray memory;
    std::unique_ptr<zip_t, void (*)(zip_t*)> zip;
    std::vector<Entry> entries{};
    /// Every lower-case name that an entry answers to. Among equals the first added comes first.
    std::multimap<QString, const Entry*> names{};
};

void Package::Archive::Index() {
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(zip.get(), index, 0, &stat) != 0)
            continue;
        if (const QString path = QString::fromUtf8(stat.name); !path.endsWith(u'/'))
            entries.push_back({path, KindOf(path), stat.index, stat.size});
    }
    for (const Entry& entry : entries)
        names.emplace(entry.path.toLower(), &entry);
    for (const Entry& entry : entries) {
        const QString path = entry.path.toLower();
        for (const QString& name :
             {FolderOf(path) + PlainName(path), path.section(u'/', -1), PlainName(path)})
            names.emplace(name, &entry);
    }
}

const Package::Archive::Entry* Package::Archive::Find(const QString& name, Kind kind) const {
    for (auto [match, end] = names.equal_range(name.toLower()); match != end; ++match) {
        if (kind == Kind::Any || match->second->kind == kind)
            return match->second;
    }
    return nullptr;
}

Result<QByteArray> Package::Archive::Read(const Entry& entry) const {
    if (entry.size > LargestAsset)
        return Error{entry.path + " is too large"};
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip.get(), entry.index, 0),
                                                                 zip_fclose);
    QByteArray bytes(qsizetype(entry.size), Qt::Uninitialized);
    // Only the read that meets the end compares the checksum.
    char beyond = 0;
    if (!file || zip_fread(file.get(), bytes.data(), entry.size) != bytes.size() ||
        zip_fread(file.get(), &beyond, 1) != 0)
        return Error{entry.path + " is damaged"};
    return bytes;
}

Package::Package(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {
    archive_->Index();
}

Package::~Package() = default;

Result<std::shared_ptr<Package>> Package::Open(const QString& path) {
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr);
    if (!zip)
        return Error{path + " is not a package"};
    return std::shared_ptr<Package>(new Package(std::make_unique<Archive>(Archive{{}, {zip, zip_discard}})));
}

Result<std::shared_ptr<Package>> Package::FromBytes(const QByteArray& bytes) {
    // The library would take no bytes at all for an empty archive.
    zip_source_t* source =
        bytes.isEmpty() ? nullptr : zip_source_buffer_create(bytes.constData(), bytes.size(), 0, nullptr);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!zip) {
        zip_source_free(source);
        return Error{"The bytes are not a package"};
    }
    return std::shared_ptr<Package>(
        new Package(std::make_unique<Archive>(Archive{bytes, {zip, zip_discard}})));
}

Status Package::Verify() const {
    if (!archive_)
        return Error{"The package is unloaded"};
    for (const auto& entry : archive_->entries) {
        if (const auto bytes = archive_->Read(entry); !bytes)
            return bytes.Failure();
    }
    return {};
}

void Package::Unload() {
    archive_.reset();
}

QStringList Package::AssetPaths() const {
    QStringList paths;
    if (archive_)
        std::ranges::transform(archive_->entries, std::back_inserter(paths), &Archive::Entry::path);
    return paths;
}

bool Package::Contains(const QString& name, Kind kind) const {
    return archive_ && archive_->Find(name, kind);
}

Result<QByteArray> Package::Read(const QString& name, Kind kind) const {
    const auto* entry = archive_ ? archive_->Find(name, kind) : nullptr;
    if (!entry)
        return Error{name + " is not in its package"};
    return archive_->Read(*entry);
}

Sprite Package::LoadSprite(const QString& name) const {
    return SpriteFrom(Read(name, Kind::Picture));
}

Sprite Package::LoadSpriteWhenShown(const QString& name) const {
    if (!Contains(name, Kind::Picture))
        return {};
    return Sprite::WhenShown(
        [package = shared_from_this(), name] { return package->Read(name, Kind::Picture); });
}

AudioClip Package::LoadAudio(const QString& name) const {
    const auto* entry = archive_ ? archive_->Find(name, Kind::Sound) : nullptr;
    return entry ? AudioClip{PlainName(entry->path), archive_->Read(*entry).ValueOr({})} : AudioClip{};
}

QString Package::LoadFont(const QString& name) const {
    const auto bytes = Read(name, Kind::Font);
    return bytes ? Fonts::Load(*bytes).ValueOr({}) : QString();
}

std::map<QString, Sprite> Package::LoadAtlas(const QString& folder) const {
    std::map<QString, Sprite> sprites;
    if (!archive_)
        return sprites;
    const QString ending = u'/' + folder + (folder.endsWith(u'/') ? "" : "/");
    for (const auto& entry : archive_->entries) {
        if (entry.kind != Kind::Picture || !FolderOf(u'/' + entry.path).endsWith(ending, Qt::CaseInsensitive))
            continue;
        if (const Sprite sprite = SpriteFrom(archive_->Read(entry)))
            sprites.emplace(PlainName(entry.path), sprite);
    }
    return sprites;
}

} // namespace fablewick
