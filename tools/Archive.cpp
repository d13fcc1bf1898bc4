#include "tools/Archive.h"

#include "platform/storage/Files.h"

#include <QCryptographicHash>
#include <QDir>

#include <zip.h>

namespace fablewick::pack {
namespace {

bool AddEntry(zip_t* archive, const QString& name, const QByteArray& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.constData(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, qUtf8Printable(name), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // Pictures and sounds barely shrink, and stored entries are quicker to read.
    const bool shrinks = name.endsWith(".json") || name.endsWith(".ttf");
    return zip_set_file_compression(archive, index, shrinks ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                    shrinks ? 6 : 0) == 0;
}

} // namespace

QString VersionOf(const Assets& assets) {
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const auto& [path, bytes] : assets) {
        hash.addData(path.toUtf8() + ' ' + QByteArray::number(bytes.size()) + ' ');
        hash.addData(bytes);
    }
    return hash.result().toHex().left(8);
}

Status WriteArchive(const QString& path, const Assets& assets) {
    QFileInfo(path).dir().mkpath(".");
    // The library writes no file for an archive without entries, but the application asks for it all the
    // same: the end of a central directory that lists nothing is a whole archive.
    if (assets.empty())
        return WriteFile(path, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive)
        return Error{"cannot be created"};
    const auto add = [&](const auto& asset) { return AddEntry(archive, asset.first, asset.second); };
    if (std::ranges::all_of(assets, add) && zip_close(archive) == 0)
        return {};
    const Error error{zip_strerror(archive)};
    zip_discard(archive);
    return error;
}

} // namespace fablewick::pack
