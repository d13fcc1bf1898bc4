#pragma once

#include "localserver/Records.h"
#include "platform/json/Json.h"

#include <any>

namespace fablewick::server {

/// Who the players are, for both socket servers. Only the hash of a secret token is kept.
class Accounts {
public:
    struct Account {
        /// The id given at registration. It stays the player's for good.
        int playerId = 0;
        /// The id given on becoming an author, which the application sends from then on; 0 before.
        int authorId = 0;

        /// The id by which other players know this one.
        int User() const { return authorId != 0 ? authorId : playerId; }
        /// As the log names the player.
        QString Name() const;
    };

    struct Registration {
        int playerId = 0;
        /// The id that the application uses: the author's, for an author.
        int userId = 0;
        QString secretToken;
    };

    explicit Accounts(Records& records);

    std::optional<Registration> Register();
    /// Makes again the account of an "auth_data" that the records do not hold, with its ids and secret
    /// token; none when either id is taken, or out of the range that this server gives.
    std::optional<Registration> Restore(const Json::Value& identity);
    /// The sender of a request, if the secret token in its "auth_data" is that of its id. What a
    /// connection has proved is kept with it, so that the next request with the same proof is not
    /// looked up again, unless an account has changed since.
    std::optional<Account> Authenticate(const Json::Value& request, std::any& connection) const;
    /// Why a request that Authenticate gave nothing for was refused, for the log.
    static QString Refusal(const QString& event, const Json::Value& request);
    /// The same for the value of an HTTP Authorization header.
    std::optional<Account> Authenticate(const QByteArray& authorization) const;
    /// Gives the same id when asked again.
    std::optional<int> MakeAuthor(const Account& account);

    /// The player's picture among the content host's files, known from the network they signed in with;
    /// empty for none. Other players ask for it by the player's or the author's id.
    void SetPortrait(int playerId, const QString& path);
    /// The id by which other players know the player of that registration id.
    int UserOf(int playerId) const;
    QString PortraitOf(int user) const;

private:
    struct Proof;

    std::optional<Account> Find(qint64 id, const QString& secretToken) const;
    /// Players and authors draw from one sequence.
    std::optional<int> NewId();

    Records& records_;
    /// How often an account changed, which makes older proofs void.
    quint64 changes_ = 0;
};

} // namespace fablewick::server
