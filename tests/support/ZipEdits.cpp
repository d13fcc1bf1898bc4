/*
 * Changes bytes of a ZIP archive in place, by walking its central directory. ForEachEntry finds
 * the end record, steps from one central header to the next and hands both header offsets of each
 * entry to a visitor, which edits through them. No edit changes the archive's length or the fields
 * that the walk reads, so the offsets stay right throughout.
 */
#include "tests/support/ZipEdits.h"

#include <QtEndian>

#include <functional>

namespace fablewick::ZipEdits {
namespace {

// Any width but 2 reads four bytes. The caller keeps the offset in range.
quint32 At(const QByteArray& bytes, qsizetype offset, int width) {
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData() + offset);
    return width == 2 ? qFromLittleEndian<quint16>(data) : qFromLittleEndian<quint32>(data);
}

void Put(QByteArray& bytes, qsizetype offset, quint32 value) {
    qToLittleEndian(value, reinterpret_cast<uchar*>(bytes.data() + offset));
}

/// Calls back with the offsets of each entry's central and local headers.
void ForEachEntry(const QByteArray& zip, const std::function<void(qsizetype, qsizetype)>& visit) {
    // Searched from the back, because the end record closes the archive. Without one, no entry is
    // visited.
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0)
        return;
    qsizetype central = At(zip, end + 16, 4);
    for (quint32 left = At(zip, end + 10, 2); left > 0 && central + 46 <= zip.size(); --left) {
        visit(central, At(zip, central + 42, 4));
        // A central header is 46 fixed bytes, then name, extra field and comment. With a name of
        // 13 bytes and nothing else, the next header starts 59 bytes on.
        central += 46 + At(zip, central + 28, 2) + At(zip, central + 30, 2) + At(zip, central + 32, 2);
    }
}

} // namespace

void FlipAByteInEachEntry(QByteArray& zip) {
    ForEachEntry(zip, [&](qsizetype central, qsizetype local) {
        // The data follows the local header's own name and extra field, whose length may differ
        // from the central one's.
        const qsizetype data = local + 30 + At(zip, local + 26, 2) + At(zip, local + 28, 2);
        // The compressed size comes from the directory, as a local header may leave it zero. Of 9
        // bytes, the one at index 4 is flipped; an empty entry has none to flip.
        if (const quint32 size = At(zip, central + 20, 4); size > 0)
            zip[data + size / 2] = char(zip[data + size / 2] ^ 0x20);
    });
}

void ClaimSize(QByteArray& zip, quint32 size) {
    ForEachEntry(zip, [&](qsizetype central, qsizetype local) {
        // Only the uncompressed sizes change. The compressed sizes and checksums still describe
        // the real data.
        Put(zip, central + 24, size);
        Put(zip, local + 22, size);
    });
}

} // namespace fablewick::ZipEdits
