#include "platform/storage/Package.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/media/Fonts.h"
#include "platform/media/Pictures.h"
#include "platform/storage/PrivateFolder.h"
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <mutex>
#include <zip.h>

#include <fcntl.h>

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

/// As QString::toLower, which looks each character up in Unicode's tables. A path is nearly always ASCII,
/// and a menu looks one up for every tile.
QString Lowered(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = std::as_const(text)[i].unicode();
        if (c >= 0x80)
            return std::move(text).toLower();
        if (c >= u'A' && c <= u'Z')
            text[i] = QChar(c - u'A' + u'a');
    }
    return text;
}

/// A picture that is refused leaves its place empty; the log says which, so that a dark background has a
/// reason.
void SayWhyLeftOut(const QString& name, const QString& why) {
    Log::Warning(Format("Left out the picture {0}: {1}", name.left(200), why));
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

    Archive(QByteArray memory, zip_t* zip) : memory(std::move(memory)), zip(zip, zip_discard) {}

    /// Refuses what the directory claims beyond the limits.
    Status Index();
    const Entry* Find(const QString& name, Kind kind) const;

    /// What the archive reads from, when that is not a file.
    QByteArray memory;
    std::unique_ptr<zip_t, void (*)(zip_t*)> zip;
    /// The library's handle is not to be used by two threads at once.
    mutable std::mutex lock;
    std::vector<Entry> entries{};
    /// Every lower-case name that an entry answers to. Among equals the first added comes first.
    std::multimap<QString, const Entry*> names{};
};

/// One entry open for reading, a piece at a time. Each call into the library holds the archive's lock for
/// that piece only, so that a read on another thread waits for no more than a piece.
class Package::Reader {
public:
    /// Fails when the entry cannot even be opened.
    static Result<std::unique_ptr<Reader>> Open(std::shared_ptr<const Archive> archive,
                                                const Archive::Entry& entry);
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader();

    /// Reads the next piece of at most `capacity` bytes, and gives its size: 0 once the entry is over. A byte
    /// beyond the claim shows an entry that inflates to more; the read that meets the end compares the
    /// checksum.
    Result<qsizetype> Next(char* into, qsizetype capacity);
    static Result<QByteArray> ReadWhole(std::shared_ptr<const Archive> archive, const Archive::Entry& entry);

    const Archive::Entry& entry;

private:
    Reader(std::shared_ptr<const Archive> archive, const Archive::Entry& entry, zip_file_t* file)
        : entry(entry), archive_(std::move(archive)), file_(file) {}

    std::shared_ptr<const Archive> archive_;
    zip_file_t* file_;
    zip_uint64_t read_ = 0;
};

Result<std::unique_ptr<Package::Reader>> Package::Reader::Open(std::shared_ptr<const Archive> archive,
                                                               const Archive::Entry& entry) {
    zip_file_t* file = nullptr;
    {
        const std::scoped_lock locked(archive->lock);
        file = zip_fopen_index(archive->zip.get(), entry.index, 0);
    }
    if (!file)
        return Error{entry.path + " is damaged"};
    return std::unique_ptr<Reader>(new Reader(std::move(archive), entry, file));
}

Package::Reader::~Reader() {
    const std::scoped_lock locked(archive_->lock);
    zip_fclose(file_);
}

Result<qsizetype> Package::Reader::Next(char* into, qsizetype capacity) {
    const zip_uint64_t wanted = std::min(zip_uint64_t(capacity), entry.size - read_ + 1);
    zip_int64_t got = 0;
    {
        const std::scoped_lock locked(archive_->lock);
        got = zip_fread(file_, into, wanted);
    }
    if (got < 0 || read_ + zip_uint64_t(got) > entry.size || (got == 0 && read_ != entry.size))
        return Error{entry.path + " is damaged"};
    read_ += zip_uint64_t(got);
    return qsizetype(got);
}

Result<QByteArray> Package::Reader::ReadWhole(std::shared_ptr<const Archive> archive,
                                              const Archive::Entry& entry) {
    auto reader = Open(std::move(archive), entry);
    if (!reader)
        return reader.Failure();
    // With room for the byte beyond the claim.
    QByteArray bytes(qsizetype(entry.size) + 1, Qt::Uninitialized);
    for (qsizetype at = 0;;) {
        const auto got = (*reader)->Next(bytes.data() + at, std::min(Check::Piece, bytes.size() - at));
        if (!got)
            return got.Failure();
        if (*got == 0)
            break;
        at += *got;
    }
    bytes.truncate(qsizetype(entry.size));
    return bytes;
}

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
    for (auto [match, end] = names.equal_range(Lowered(name)); match != end; ++match) {
        if (kind == Kind::Any || match->second->kind == kind)
            return match->second;
    }
    return nullptr;
}

Package::Package(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {}

Package::Stream::Stream(const Package& package, const QString& name, Kind kind) {
    const auto archive = package.archive_.load();
    const auto* entry = archive ? archive->Find(name, kind) : nullptr;
    if (!entry) {
        failed_ = Error{name + " is not in its package"};
        return;
    }
    auto reader = Reader::Open(archive, *entry);
    if (reader)
        reader_ = std::move(*reader);
    else
        failed_ = reader.Failure();
}

Package::Stream::~Stream() = default;

Result<QByteArray> Package::Stream::Next() {
    if (!failed_)
        return failed_.Failure();
    if (!reader_)
        return QByteArray();
    QByteArray piece(Check::Piece, Qt::Uninitialized);
    const auto got = reader_->Next(piece.data(), piece.size());
    if (!got || *got == 0)
        reader_.reset();
    if (!got) {
        failed_ = got.Failure();
        return failed_.Failure();
    }
    piece.truncate(*got);
    return piece;
}

Package::~Package() = default;

Result<std::shared_ptr<Package>> Package::Admit(std::unique_ptr<Archive> archive) {
    if (const Status claims = archive->Index(); !claims)
        return claims.Failure();
    return std::shared_ptr<Package>(new Package(std::move(archive)));
}

Result<std::shared_ptr<Package>> Package::Open(const QString& path) {
    auto file = OpenRegular(path, O_RDONLY);
    if (!file)
        return file.Failure();
    // The archive closes the descriptor from now on, but only once it is open.
    zip_t* zip = zip_fdopen(file->Get(), 0, nullptr);
    if (!zip)
        return Error{path + " is not a package"};
    file->Release();
    return Admit(std::make_unique<Archive>(QByteArray(), zip));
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
    return Admit(std::make_unique<Archive>(bytes, zip));
}

Status Package::Verify() const {
    Check check(*this);
    while (!check.Step(std::chrono::nanoseconds::max())) {
    }
    return check.Found();
}

void Package::Unload() {
    archive_.store(nullptr);
}

QStringList Package::AssetPaths() const {
    QStringList paths;
    if (const auto archive = archive_.load())
        std::ranges::transform(archive->entries, std::back_inserter(paths), &Archive::Entry::path);
    return paths;
}

bool Package::Contains(const QString& name, Kind kind) const {
    const auto archive = archive_.load();
    return archive && archive->Find(name, kind);
}

Result<QByteArray> Package::Read(const QString& name, Kind kind, qint64 largest) const {
    const auto archive = archive_.load();
    const auto* entry = archive ? archive->Find(name, kind) : nullptr;
    if (!entry)
        return Error{name + " is not in its package"};
    if (entry->size > zip_uint64_t(largest))
        return Error{Format("{0} has {1} bytes, more than the {2} allowed", entry->path, qint64(entry->size),
                            largest)};
    return Reader::ReadWhole(archive, *entry);
}

Sprite Package::LoadSprite(const QString& name) const {
    const auto bytes = Read(name, Kind::Picture);
    if (!bytes)
        return {};
    auto sprite = Sprite::Lazy(*bytes);
    if (!sprite)
        SayWhyLeftOut(name, sprite.Message());
    return sprite.ValueOr({});
}

Sprite Package::LoadSpriteWhenShown(const QString& name) const {
    if (!Contains(name, Kind::Picture))
        return {};
    return Sprite::WhenShown([package = shared_from_this(), name] {
        auto bytes = package->Read(name, Kind::Picture);
        if (const auto size = MeasurePicture(bytes.ValueOr({})); bytes && !size)
            SayWhyLeftOut(name, size.Message());
        return bytes;
    });
}

AudioClip Package::LoadAudio(const QString& name) const {
    const auto archive = archive_.load();
    const auto* entry = archive ? archive->Find(name, Kind::Sound) : nullptr;
    return entry ? AudioClip{PlainName(entry->path), Reader::ReadWhole(archive, *entry).ValueOr({})}
                 : AudioClip{};
}

QString Package::LoadFont(const QString& name) const {
    const auto bytes = Read(name, Kind::Font);
    return bytes ? Fonts::Load(*bytes).ValueOr({}) : QString();
}

std::map<QString, Sprite> Package::LoadAtlas(const QString& folder) const {
    std::map<QString, Sprite> sprites;
    const auto archive = archive_.load();
    if (!archive)
        return sprites;
    const QString ending = u'/' + folder + (folder.endsWith(u'/') ? "" : "/");
    for (const auto& entry : archive->entries) {
        if (entry.kind != Kind::Picture || !FolderOf(u'/' + entry.path).endsWith(ending, Qt::CaseInsensitive))
            continue;
        if (const Sprite sprite = SpriteFrom(Reader::ReadWhole(archive, entry)))
            sprites.emplace(PlainName(entry.path), sprite);
    }
    return sprites;
}

struct Package::Check::Reading {
    /// Empty while it goes on, and what it found once it is over.
    std::optional<Status> ReadPiece();

    std::shared_ptr<const Archive> archive;
    size_t next = 0;
    std::unique_ptr<Reader> reader{};
    QByteArray piece = QByteArray(Piece, Qt::Uninitialized);
};

std::optional<Status> Package::Check::Reading::ReadPiece() {
    if (next == archive->entries.size())
        return Status();
    if (!reader) {
        auto opened = Reader::Open(archive, archive->entries[next]);
        if (!opened)
            return opened.Failure();
        reader = std::move(*opened);
    }
    const auto got = reader->Next(piece.data(), piece.size());
    if (!got)
        return got.Failure();
    if (*got == 0) {
        reader.reset();
        ++next;
    }
    return std::nullopt;
}

Package::Check::Check(const Package& package) {
    if (auto archive = package.archive_.load())
        reading_.reset(new Reading{std::move(archive)});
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
