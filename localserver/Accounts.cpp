/*
 * Keeps the players' accounts and portraits in two SQL tables and finds out who sends a request.
 * Registering, restoring and becoming an author write the rows; both ways of authenticating end in
 * Find, which matches an id and a token's hash in one query. A socket connection also carries a
 * Proof of its last success, which holds until changes_ moves on. Failures come back as empty
 * optionals.
 */
#include "localserver/Accounts.h"

#include "chatstories/reading/protocol/ContentAccess.h"
#include "platform/base/Format.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace fablewick::server {
namespace {

/// The ids below belong to the sample stories' authors and readers.
constexpr int FirstId = 1001;
/// Far beyond the ids given, and far enough below the largest integer that the next one is whole.
constexpr qint64 LastRestoredId = qint64(1) << 30;

QByteArray HashOf(const QString& secretToken) {
    return QCryptographicHash::hash(secretToken.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// Eight words of 32 bits make 256 bits, written as 64 hexadecimal digits.
QString NewSecret() {
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

} // namespace

// What a connection's std::any holds: the id and token as they were sent, the account they proved,
// and the value of changes_ at that moment.
struct Accounts::Proof {
    qint64 id = 0;
    QString secretToken;
    quint64 changes = 0;
    Account account;
};

QString Accounts::Account::Name() const {
    return authorId != 0 ? Format("author {0} (player {1})", authorId, playerId)
                         : Format("player {0}", playerId);
}

Accounts::Accounts(Records& records) : records_(records) {
    // The accounts come first, since portraits refer to them. UNIQUE still allows many rows
    // without an author_id, because nulls do not clash.
    records_.Run("CREATE TABLE IF NOT EXISTS accounts(id INTEGER PRIMARY KEY, secret_hash TEXT NOT NULL, "
                 "author_id INTEGER UNIQUE)");
    records_.Run("CREATE TABLE IF NOT EXISTS portraits(id INTEGER PRIMARY KEY REFERENCES accounts, "
                 "path TEXT NOT NULL)");
}

// One past the highest id, counting an author by the author's id: with player 1001 and a player
// 1002 who became author 1003, the next is 1004. FirstId is the floor while there are no accounts.
std::optional<int> Accounts::NewId() {
    const auto highest = records_.Row("SELECT max(coalesce(author_id, id)) FROM accounts");
    return highest ? std::optional(std::max(FirstId, int(highest->front().Integer()) + 1)) : std::nullopt;
}

std::optional<Accounts::Registration> Accounts::Register() {
    const auto id = NewId();
    const QString secret = NewSecret();
    if (!id || !records_.Run("INSERT INTO accounts(id, secret_hash) VALUES (?, ?)", {*id, HashOf(secret)}))
        return std::nullopt;
    // The only time the new token leaves in plain form, as the table has just its hash. Both ids
    // are the same until the player becomes an author.
    return Registration{*id, *id, secret};
}

std::optional<Accounts::Registration> Accounts::Restore(const Json::Value& identity) {
    const std::optional<std::int64_t> user = Json::IntegerOf(Json::Member(identity, "id"));
    const std::int64_t before = Json::IntegerOf(Json::Member(identity, "sub_id")).value_or(-1);
    const QString secret = Json::TextOf(Json::Member(identity, "secret_token"));
    // With a "sub_id" the "id" is the author's: id 1007 and sub_id 1002 mean player 1002, author
    // 1007. Without one, or with -1, "id" serves as both. A missing id becomes -1 and fails the
    // range check.
    const std::int64_t player = before != -1 ? before : user.value_or(-1);
    const std::int64_t author = before != -1 ? user.value_or(-1) : player;
    const auto given = [](std::int64_t id) { return id >= FirstId && id <= LastRestoredId; };
    // The range is checked before the query, and it also keeps the later casts to int whole. Each
    // id is sought in both columns, because players and authors share one sequence.
    if (!given(player) || !given(author) || secret.isEmpty() ||
        records_.Row("SELECT 1 FROM accounts WHERE id IN (?1, ?2) OR author_id IN (?1, ?2)",
                     {player, author}))
        return std::nullopt;
    // A plain player gets a null author_id, not a copy of the id, since any author_id other than 0
    // marks an author.
    const bool stored =
        records_.Run("INSERT INTO accounts(id, secret_hash, author_id) VALUES (?, ?, ?)",
                     {player, HashOf(secret), author != player ? SqlValue(author) : SqlValue()});
    return stored ? std::optional(Registration{int(player), int(author), secret}) : std::nullopt;
}

// Either id is accepted, so an author can still be found by the id from registration. A null
// author_id matches nothing and is read back as 0.
std::optional<Accounts::Account> Accounts::Find(qint64 id, const QString& secretToken) const {
    const auto row =
        records_.Row("SELECT id, author_id FROM accounts WHERE ?1 IN (id, author_id) AND secret_hash = ?2",
                     {id, HashOf(secretToken)});
    return row ? std::optional(Account{int((*row)[0].Integer()), int((*row)[1].Integer())}) : std::nullopt;
}

std::optional<Accounts::Account> Accounts::Authenticate(const Json::Value& request,
                                                        std::any& connection) const {
    const Json::Value& identity = Json::Member(request, "auth_data");
    const qint64 id = Json::IntegerOf(Json::Member(identity, "id")).value_or(-1);
    const QString secretToken = Json::TextOf(Json::Member(identity, "secret_token"));
    // The cast gives null for a connection that has proved nothing yet, which then goes to the
    // records. A failed lookup leaves the earlier proof as it was.
    if (const auto* proved = std::any_cast<Proof>(&connection);
        proved && proved->changes == changes_ && proved->id == id && proved->secretToken == secretToken)
        return proved->account;
    const auto account = Find(id, secretToken);
    if (account)
        connection = Proof{id, secretToken, changes_, *account};
    return account;
}

// The event's name is cut to 64 characters, and the token itself stays out of the log.
QString Accounts::Refusal(const QString& event, const Json::Value& request) {
    const auto id = Json::IntegerOf(Json::Member(Json::Member(request, "auth_data"), "id"));
    return Format("{0}, for an unknown id or a wrong secret token (id {1})", event.left(64),
                  id ? QString::number(*id) : QString("none"));
}

std::optional<Accounts::Account> Accounts::Authenticate(const QByteArray& authorization) const {
    const auto credentials = chat::ContentAccess::CredentialsIn(authorization);
    return credentials ? Find(credentials->id, credentials->secretToken) : std::nullopt;
}

std::optional<int> Accounts::MakeAuthor(const Account& account) {
    if (account.authorId != 0)
        return account.authorId;
    const auto id = NewId();
    if (!id || !records_.Run("UPDATE accounts SET author_id = ? WHERE id = ?", {*id, account.playerId}))
        return std::nullopt;
    // Proofs made before this hold an account without the author's id, so they must be looked up
    // again. Registering changes no existing account, and a portrait is not part of Account, so
    // neither counts.
    ++changes_;
    return id;
}

void Accounts::SetPortrait(int playerId, const QString& path) {
    // An empty path removes the row, and PortraitOf then gives an empty string.
    if (path.isEmpty())
        records_.Run("DELETE FROM portraits WHERE id = ?", {playerId});
    else
        records_.Run("INSERT OR REPLACE INTO portraits(id, path) VALUES (?, ?)", {playerId, path});
}

int Accounts::UserOf(int playerId) const {
    const auto row = records_.Row("SELECT coalesce(author_id, id) FROM accounts WHERE id = ?", {playerId});
    // An id without an account is given back unchanged.
    return row ? int(row->front().Integer()) : playerId;
}

QString Accounts::PortraitOf(int user) const {
    // Portraits are kept under the registration id, so the join lets the author's id find the same
    // picture.
    const auto row = records_.Row(
        "SELECT path FROM portraits JOIN accounts USING (id) WHERE ? IN (accounts.id, accounts.author_id)",
        {user});
    return row ? row->front().Text() : QString();
}

} // namespace fablewick::server
