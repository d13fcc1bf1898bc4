#pragma once

#include "platform/json/Json.h"

namespace fablewick {

class Random;
struct Social_UserData;

/// Makes the request token, which says that a request comes from the application. Anyone who has the
/// application has its key, so the token proves nothing about who is asking: the secret token does that.
class Token {
public:
    Token(const QString& key, Random& random) : key_(key.toUtf8()), random_(random) {}

    /// One random digit, then eight letters or digits that follow from it, the id and the key.
    QString GenerateSecretToken(int tokenId) const;

    /// The "auth_data" block that both socket servers expect with a request.
    Json::Object AuthData(const Social_UserData& user) const;

private:
    QByteArray key_;
    Random& random_;
};

} // namespace fablewick
