#include "platform/storage/Package.h"

#include "platform/base/Format.h"
#include "platform/media/Fonts.h"
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <zip.h>

namespace fablewick {

namespace {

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

    /// Refuses what the directory claims beyond the limits.
    Status Index();
    const Entry* Find(const QString& name, Kind kind) const;
    Result<QByteArray> Read(const Entry& entry) const;

    /// What the archive reads from, when that is not a file.
    QByteArray memory;
    std::unique_ptr<zip_t, void (*)(zip_t*)> zip;
    std::vector<Entry> entries{};
    /// Every lower-case name that an entry answers to. Among equals the first added comes first.
    std::multimap<QString, const Entry*> names{};
};

Status Package::Archive::Index() {
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > MostEntries)
        return Error{Format("It has {0} entries, more than the {1} allowed", count, MostEntries)};
    zip_uint64_t total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(zip.get(), index, 0, &stat) != 0)
            continue;
        const QString path = QString::fromUtf8(stat.name);
        // Folders count too: nothing stops one from holding bytes.
        if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > zip_uint64_t(LargestAsset))
            return Error{
                Format("{0} claims more than the {1} bytes allowed for an asset", path, LargestAsset)};
        if ((total += stat.size) > zip_uint64_t(LargestTotal))
            return Error{Format("It claims more than the {0} bytes allowed for a package", LargestTotal)};
        if (path.endsWith(u'/'))
            continue;
        // The other methods inflate up to ten times as slowly, which the limits above do not allow for.
        if (!(stat.valid & ZIP_STAT_COMP_METHOD) ||
            (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE))
            return Error{path + " is compressed otherwise than stored or deflated"};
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
    return {};
}

const Package::Archive::Entry* Package::Archive::Find(const QString& name, Kind kind) const {
    for (auto [match, end] = names.equal_range(name.toLower()); match != end; ++match) {
        if (kind == Kind::Any || match->second->kind == kind)
            return match->second;
    }
    return nullptr;
}

Result<QByteArray> Package::Archive::Read(const Entry& entry) const {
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

Package::Package(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {}

Package::Stream::Stream(const Package& package, const QString& name, Kind kind)
    : archive_(package.archive_), file_(nullptr, zip_fclose) {
    const auto* entry = archive_ ? archive_->Find(name, kind) : nullptr;
    if (entry)
        file_.reset(zip_fopen_index(archive_->zip.get(), entry->index, 0));
    entry_ = entry;
    if (!entry)
        failed_ = Error{name + " is not in its package"};
    else if (!file_)
        failed_ = Error{entry->path + " is damaged"};
}

Package::Stream::~Stream() = default;

Result<QByteArray> Package::Stream::Next() {
    if (!failed_)
        return failed_.Failure();
    if (!file_)
        return QByteArray();
    const auto& entry = *static_cast<const Archive::Entry*>(entry_);
    // As a check reads: a byte beyond the claim shows an entry that inflates to more, and the read that meets
    // the end compares the checksum.
    QByteArray piece(qsizetype(std::min<zip_uint64_t>(Check::Piece, entry.size - read_ + 1)),
                     Qt::Uninitialized);
    const zip_int64_t got = zip_fread(file_.get(), piece.data(), zip_uint64_t(piece.size()));
    if (got < 0 || read_ + zip_uint64_t(got) > entry.size || (got == 0 && read_ != entry.size)) {
        file_.reset();
        failed_ = Error{entry.path + " is damaged"};
        return failed_.Failure();
    }
    read_ += zip_uint64_t(got);
    if (got == 0)
        file_.reset();
    piece.truncate(qsizetype(got));
    return piece;
}

Package::~Package() = default;

Result<std::shared_ptr<Package>> Package::Admit(std::unique_ptr<Archive> archive) {
    if (const Status claims = archive->Index(); !claims)
        return claims.Failure();
    return std::shared_ptr<Package>(new Package(std::move(archive)));
}

Result<std::shared_ptr<Package>> Package::Open(const QString& path) {
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr);
    if (!zip)
        return Error{path + " is not a package"};
    return Admit(std::make_unique<Archive>(Archive{{}, {zip, zip_discard}}));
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
    return Admit(std::make_unique<Archive>(Archive{bytes, {zip, zip_discard}}));
}

Status Package::Verify() const {
    Check check(*this);
    while (!check.Step(std::chrono::nanoseconds::max())) {
    }
    return check.Found();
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

Result<QByteArray> Package::Read(const QString& name, Kind kind, qint64 largest) const {
    const auto* entry = archive_ ? archive_->Find(name, kind) : nullptr;
    if (!entry)
        return Error{name + " is not in its package"};
    if (entry->size > zip_uint64_t(largest))
        return Error{Format("{0} has {1} bytes, more than the {2} allowed", entry->path, qint64(entry->size),
                            largest)};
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

struct Package::Check::Reading {
    /// Empty while it goes on, and what it found once it is over.
    std::optional<Status> ReadPiece();

    const Archive& archive;
    size_t next = 0;
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file{nullptr, zip_fclose};
    zip_uint64_t read = 0;
    QByteArray piece = QByteArray(Piece, Qt::Uninitialized);
};

std::optional<Status> Package::Check::Reading::ReadPiece() {
    if (next == archive.entries.size())
        return Status();
    const Archive::Entry& entry = archive.entries[next];
    if (!file) {
        file.reset(zip_fopen_index(archive.zip.get(), entry.index, 0));
        read = 0;
        if (!file)
            return Error{entry.path + " is damaged"};
    }
    // A byte beyond the claim shows an entry that inflates to more; the read that meets the end compares
    // the checksum.
    const zip_uint64_t wanted = std::min<zip_uint64_t>(Piece, entry.size - read + 1);
    const zip_int64_t got = zip_fread(file.get(), piece.data(), wanted);
    if (got < 0 || read + zip_uint64_t(got) > entry.size || (got == 0 && read != entry.size))
        return Error{entry.path + " is damaged"};
    read += zip_uint64_t(got);
    if (got == 0) {
        file.reset();
        ++next;
    }
    return std::nullopt;
}

Package::Check::Check(const Package& package) {
    if (package.archive_)
        reading_.reset(new Reading{*package.archive_});
    else
        found_ = Error{"The package is unloaded"};
}

Package::Check::~Check() = default;

bool Package::Check::Step(std::chrono::nanoseconds budget) {
    const auto start = std::chrono::steady_clock::now();
    while (reading_) {
        if (auto over = reading_->ReadPiece()) {
            found_ = std::move(*over);
            reading_.reset();
        } else if (std::chrono::steady_clock::now() - start >= budget) {
            return false;
        }
    }
    return true;
}

} // namespace fablewick
