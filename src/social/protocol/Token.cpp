/*
 * Derives the short request token from a random digit, an id and the key, and puts it into the
 * identity block of a request.
 */
#include "social/protocol/Token.h"

#include "platform/base/Format.h"
#include "platform/loop/Random.h"
#include "social/model/Social_Data.h"

#include <QMessageAuthenticationCode>

namespace fablewick {

QString Token::GenerateSecretToken(int tokenId) const {
    constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString token = QString::number(random_.Range(0, 10));
    const QByteArray digest = QMessageAuthenticationCode::hash(Format("{0}:{1}", token, tokenId).toUtf8(),
                                                               key_, QCryptographicHash::Sha256);
    // There are 62 characters, so byte 200 gives index 14, "E". Without the cast, a signed char
    // would make bytes above 127 negative and pick other characters.
    for (const char byte : digest.first(8))
        token += QLatin1Char(alphabet[static_cast<unsigned char>(byte) % alphabet.size()]);
    return token;
}

Json::Object Token::AuthData(const Social_UserData& user) const {
    return {{"id", user.id},
            {"sub_id", user.subId},
            {"open_token", Json::FromText(GenerateSecretToken(user.id))},
            {"secret_token", Json::FromText(user.token)}};
}

} // namespace fablewick
