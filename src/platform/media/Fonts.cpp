#include "platform/media/Fonts.h"

#include <QCryptographicHash>
#include <QFontDatabase>
#include <QHash>

namespace fablewick::Fonts {

Result<QString> Load(const QByteArray& bytes) {
    // Qt keeps each font that it is given, so a book that is opened again must not add its own again.
    static QHash<QByteArray, QString> families;
    QString& family = families[QCryptographicHash::hash(bytes, QCryptographicHash::Sha1)];
    if (family.isEmpty())
        family =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(bytes)).value(0);
    if (family.isEmpty())
        return Error{"Not a usable font"};
    return family;
}

QFont Drawn(QFont font, int pixelSize, bool bold, bool italic) {
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace fablewick::Fonts
