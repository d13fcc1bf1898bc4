/*
 * Writes and reads a Basic authorization value, in which Base64 wraps the id, a colon and the
 * token in UTF-8. CredentialsIn reverses Authorization.
 */
#include "chatstories/reading/protocol/ContentAccess.h"

namespace fablewick::chat::ContentAccess {
namespace {

constexpr auto Scheme = "Basic ";

} // namespace

QByteArray Authorization(const Credentials& credentials) {
    // Without a token the value is empty, with no scheme or id.
    if (credentials.secretToken.isEmpty())
        return {};
    return Scheme + (QByteArray::number(credentials.id) + ':' + credentials.secretToken.toUtf8()).toBase64();
}

std::optional<Credentials> CredentialsIn(const QByteArray& authorization) {
    if (!authorization.startsWith(Scheme))
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(authorization.sliced(qstrlen(Scheme)).trimmed(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype colon = decoded.decoded.indexOf(':');
    bool numbered = false;
    // Splits at the first colon, so "7:a:b" gives id 7 and token "a:b". A missing colon or one in
    // first place leaves `numbered` false, and the value is rejected.
    const int id = colon > 0 ? decoded.decoded.first(colon).toInt(&numbered) : 0;
    if (!decoded || !numbered)
        return std::nullopt;
    return Credentials{id, QString::fromUtf8(decoded.decoded.sliced(colon + 1))};
}

} // namespace fablewick::chat::ContentAccess
