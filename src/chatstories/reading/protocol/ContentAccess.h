#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// How the content host knows who asks for a file: HTTP basic authentication with the user id and the
/// secret token that the chat socket's auth_data carries. A draft is served to its author alone.
namespace fablewick::chat::ContentAccess {

struct Credentials {
    int id = 0;
    QString secretToken;
};

/// The value of the Authorization header; empty for a player who has no secret token yet.
QByteArray Authorization(const Credentials& credentials);
/// Nothing when the header is not of that form.
std::optional<Credentials> CredentialsIn(const QByteArray& authorization);

} // namespace fablewick::chat::ContentAccess
