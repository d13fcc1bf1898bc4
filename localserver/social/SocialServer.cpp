/*
 * Registers players over socket.io, ties a guest to the host whose code they entered, and keeps
 * the rewards that the host earns by it. Register makes the account and its code; the other events
 * go through On, which finds the player behind a message before its handler runs. A row in
 * referrals is what lets RewardHostOf make a reward for the host; ListRewards shows those not yet
 * taken and Grant marks them taken. Players, referrals and rewards live in the tables of records_,
 * so a handler reads them afresh for each message.
 */
#include "localserver/social/SocialServer.h"

#include "app/standins/TestProfiles.h"
#include "platform/base/Format.h"
#include "platform/net/WebAddress.h"
#include "social/model/ReciveRewardData.h"
#include "social/protocol/ServerErrors.h"
#include "social/protocol/SocialFieldLimits.h"

#include <QRandomGenerator>

namespace fablewick::server {
namespace {

using Json::FromText;
using Json::Member;
using Json::TextOf;
using Message = const Json::Value&;

// This is below SocketIoServer::LargestUnproved, so the same 16384 bytes hold from a connection's
// first message on and no handler here needs to call Proved.
constexpr quint64 LargestMessage = 16 << 10;

// Run at each start, so each statement must do nothing where its table exists. Two constraints
// carry rules that the code relies on: a guest has one host for good, and brings that host at most
// one reward of each type.
constexpr const char* Schema[] = {
    "CREATE TABLE IF NOT EXISTS players(id INTEGER PRIMARY KEY REFERENCES accounts,"
    " code TEXT UNIQUE NOT NULL, photo TEXT DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS referrals(id INTEGER PRIMARY KEY,"
    " guest INTEGER UNIQUE, host INTEGER)",
    "CREATE TABLE IF NOT EXISTS rewards(id INTEGER PRIMARY KEY,"
    " host INTEGER, guest INTEGER, type TEXT, taken INTEGER DEFAULT 0, UNIQUE(guest, type))",
    // Who a signed-in player is, as the network told us.
    "CREATE TABLE IF NOT EXISTS profiles(id INTEGER PRIMARY KEY REFERENCES players,"
    " first_name TEXT NOT NULL, last_name TEXT NOT NULL, gender TEXT NOT NULL)",
};

/// Without the letters and digits that are easily taken for each other.
constexpr std::string_view CodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
// With 32 letters to choose from, seven give 32^7, some 34 thousand million codes.
constexpr qsizetype CodeLength = 7;

// The code is random and not looked up first; the UNIQUE column refuses the insert of one that is
// taken.
QString NewCode() {
    QString code;
    while (code.size() < CodeLength)
        code += QLatin1Char(CodeAlphabet[QRandomGenerator::system()->bounded(int(CodeAlphabet.size()))]);
    return code;
}

bool IsCode(const QString& code) {
    // Accepts just what NewCode can make, so lower case fails. The test for 128 comes before the
    // cast, which would keep only the low byte: U+0141 would pass for "A", 0x41.
    return code.size() == CodeLength && std::ranges::all_of(code, [](QChar letter) {
               return letter.unicode() < 128 &&
                      CodeAlphabet.find(char(letter.unicode())) != std::string_view::npos;
           });
}

} // namespace

SocialServer::SocialServer(Records& records, Accounts& accounts)
    : socket(LargestMessage), records_(records), accounts_(accounts) {
    for (const char* table : Schema)
        records_.Run(table);
    // The claim that took a reward, which alone is told that it was granted; older records lack it.
    if (!records_.Row("SELECT 1 FROM pragma_table_info('rewards') WHERE name = 'claim'"))
        records_.Run("ALTER TABLE rewards ADD COLUMN claim TEXT");

    // Goes to the socket directly and not through On, since a client that registers has no account
    // to authenticate yet.
    socket.On("send_connection_data", [this](Peer& peer, Message data) { Register(peer, data); });
    On("send_referral_data", [this](Peer& peer, Message data, int player) {
        EnterCode(peer, TextOf(Member(data, "referral_code")), player);
    });
    On("send_check_reward", [this](Peer& peer, Message, int player) { ListRewards(peer, player); });
    for (const char* event : {"send_check_referrals", "get_referral_list"})
        On(event, [this](Peer& peer, Message, int player) { ListReferrals(peer, player); });
    // A player without a host adds no reward here, and a story finished again adds no second one.
    // The client gets no answer in either case.
    On("send_end_storie", [this](Peer& peer, Message, int player) {
        if (RewardHostOf(player, RewardType::FriendFinishedStory))
            peer.Note(Format("player {0} finished a story", player));
    });
    On("send_first_buy", [this](Peer& peer, Message, int player) {
        if (RewardHostOf(player, RewardType::FriendBought))
            peer.Note(Format("player {0} made a first purchase", player));
    });
    for (const auto& [event, idKey] : {std::pair("add_vk", "vk_id"), std::pair("add_fb", "fb_id")}) {
        On(event, [this, key = idKey, network = QString(event)](Peer& peer, Message data, int player) {
            // Other players' applications fetch it and refuse a longer one, with the rest of the list.
            const QString photo = TextOf(Member(data, "photo_url"));
            // The length is counted in UTF-8 bytes, not in characters. An empty address is fit and
            // clears the stored photo.
            const bool fit = photo.toUtf8().size() <= qsizetype(LongestPhotoAddress) &&
                             (photo.isEmpty() || IsWebAddress(QUrl(photo)));
            if (fit && records_.Run("UPDATE players SET photo = ? WHERE id = ?", {photo, player}))
                peer.Note(Format("player {0} signed in with {1}", player, network));
            else if (!fit)
                peer.Refuse(Format("{0} from player {1}: the photo's address", network, player));
            if (!fit)
                peer.Emit(
                    "error",
                    Json::Object{{"err", FromText("photo_url must be an http or https address of at most " +
                                                  QString::number(LongestPhotoAddress) + " bytes")}});
            // Reached with an unfit photo too: the sign-in then still links the profile, and the
            // photo stored before stays.
            LinkProfile(player, TextOf(Member(data, key)));
        });
    }
    On("send_reward_receive", [this](Peer& peer, Message data, int player) {
        const QString claim = TextOf(Member(data, "claim"));
        // A value that is not a list of whole numbers counts as an empty list. Each id is granted
        // or refused by itself, with an answer of its own, so one refusal does not hold back the
        // rest.
        for (const int id : Json::FromValue<std::vector<int>>(Member(data, "reward_ids")).ValueOr({}))
            Grant(peer, player, id, claim);
    });
}

// Wraps a handler so that it runs only for a message whose sender authenticates, and is given the
// player's id from the account, never one that the message names. The event's name is kept as a
// bare pointer, so it must be a literal or live as long as the socket.
void SocialServer::On(const char* event, const Handler& handler) {
    socket.On(event, [this, event, handler](Peer& peer, Message data) {
        // Checked for each message; the connection's own Kept slot goes along, so what is stored
        // there lasts until the client goes.
        if (const auto account = accounts_.Authenticate(data, peer.Kept())) {
            handler(peer, data, account->playerId);
        } else {
            peer.Refuse(Accounts::Refusal(event, data));
            peer.Emit("error", Json::Object{{"err", SocialErrors::UnknownAccount}});
        }
    });
}

// Tries to restore the identity that the client sends, and otherwise makes a new player with a new
// code. Both attempts write to the same player and code, so the answer below carries the values of
// the one that succeeded.
void SocialServer::Register(Peer& peer, Message data) {
    std::optional<Accounts::Registration> player;
    QString code;
    // An account that the records lost, as when they were restored from an older copy, is made again with
    // the identity that its player still holds, where nobody has taken it since; its code with it.
    const bool restored = records_.Together([&] {
        player = accounts_.Restore(Member(data, "auth_data"));
        code = TextOf(Member(data, "referral_code"));
        // The old code must be well formed and free; if it is not, the whole restoration counts as
        // failed and the client is registered as a new player.
        return player && IsCode(code) && !records_.Row("SELECT 1 FROM players WHERE code = ?", {code}) &&
               records_.Run("INSERT INTO players(id, code) VALUES (?, ?)", {player->playerId, code});
    });
    const bool stored = restored || records_.Together([&] {
        player = accounts_.Register();
        code = NewCode();
        return player &&
               records_.Run("INSERT INTO players(id, code) VALUES (?, ?)", {player->playerId, code});
    });
    // With neither attempt stored, the client gets no answer, as there is no identity to give it.
    if (!stored)
        return;
    peer.Note(Format(restored ? "made again player {0}, whom the records had lost" : "registered player {0}",
                     player->playerId));
    // The client gets the account's userId, while the tables here and the log use playerId; the
    // two must not be mixed up.
    peer.Emit("connection_callback", Json::Object{{"id", player->userId},
                                                  {"referral_code", FromText(code)},
                                                  {"secret_token", FromText(player->secretToken)}});
}

// Makes the player the guest of the code's owner. When player 7 enters the code of player 3,
// referrals gets guest 7 with host 3, rewards gets a FriendJoined row for host 3, and player 7 is
// sent the profile of player 3.
void SocialServer::EnterCode(Peer& peer, const QString& code, int player) {
    const auto refuse = [&](int errId, const char* messageKey) {
        peer.Refuse(Format("send_referral_data from player {0}: {1}", player, messageKey));
        peer.Emit("referral_regester_err", Json::Object{{"errId", errId}, {"msg", messageKey}});
    };
    // The comparison is exact, so a code typed in lower case is unknown, as is an empty one.
    const std::vector<int> host = records_.Ids("SELECT id FROM players WHERE code = ?", {code});
    if (host.empty())
        return refuse(1, "social_error_unknown_code");
    if (host.front() == player)
        return refuse(2, "social_error_own_code");
    // The UNIQUE guest column would stop a second code as well; asking first lets the client be
    // told why.
    if (records_.Row("SELECT 1 FROM referrals WHERE guest = ?", {player}))
        return refuse(3, "social_error_second_code");
    // The referral must go in first, because RewardHostOf reads the host from it.
    if (records_.Together([&] {
            return records_.Run("INSERT INTO referrals(guest, host) VALUES (?, ?)", {player, host.front()}) &&
                   RewardHostOf(player, RewardType::FriendJoined);
        })) {
        peer.Note(Format("player {0} was invited by player {1}", player, host.front()));
        peer.Emit("referral_regester_success", Person(host.front()));
    }
}

bool SocialServer::RewardHostOf(int guest, const char* type) {
    // The host comes from the guest's row in referrals, so without one nothing is inserted. OR
    // IGNORE leaves an earlier reward of the same guest and type as it is, so one already taken
    // does not become open again.
    return records_.Run("INSERT OR IGNORE INTO rewards(host, guest, type) SELECT host, guest, ?2 FROM "
                        "referrals WHERE guest = ?1",
                        {guest, type});
}

// The application sends only the network's id; the name and gender are the network's to tell. Here the
// network is the desktop's stand-in, whose people are known.
void SocialServer::LinkProfile(int player, const QString& networkId) {
    // The lookup runs before the check, and text that is no number is looked up as 0; isNumber
    // therefore has to be tested as well as the profile.
    bool isNumber = false;
    const TestProfile* profile = FindTestProfile(networkId.toLongLong(&isNumber));
    if (!isNumber || !profile) {
        // An unknown id also removes what an earlier sign-in had linked.
        records_.Run("DELETE FROM profiles WHERE id = ?", {player});
        accounts_.SetPortrait(player, {});
        return;
    }
    // A player has one profile whichever network it came from, so the latest sign-in replaces the
    // one before.
    records_.Run("INSERT OR REPLACE INTO profiles(id, first_name, last_name, gender) VALUES (?, ?, ?, ?)",
                 {player, profile->firstName, profile->lastName, profile->gender});
    accounts_.SetPortrait(player, TestProfilePicturePath(profile->picture));
}

// A reward is granted once: to the first claim, and to that claim again when its answer was lost.
void SocialServer::Grant(Peer& peer, int player, int reward, const QString& claim) {
    // One statement both tests and marks the reward, so two claims cannot both take it, and a
    // reward of another host matches nothing. Say claim "a" takes reward 5: "a" sent again finds
    // no open row, but the second query finds its own mark and grants it; "b" is refused by both.
    // An empty claim skips the second query, so it can never pass as a repeat.
    const bool granted =
        !records_
             .Rows("UPDATE rewards SET taken = 1, claim = ?3 WHERE id = ?1 AND host = ?2 AND NOT taken"
                   " RETURNING id",
                   {reward, player, claim})
             .empty() ||
        (!claim.isEmpty() && records_.Row("SELECT 1 FROM rewards WHERE id = ? AND host = ? AND claim = ?",
                                          {reward, player, claim}));
    // A repeated claim is logged again, so two such lines for one reward do not mean that it was
    // given twice.
    if (granted)
        peer.Note(Format("player {0} took reward {1}", player, reward));
    // A client that sent no claim is told nothing, whether or not the reward was marked as taken.
    if (!claim.isEmpty())
        peer.Emit("reward_claimed",
                  Json::Object{{"id", reward}, {"claim", FromText(claim)}, {"granted", granted}});
}

Json::Object SocialServer::Person(int player) {
    // The left join keeps a player who never signed in to a network, with empty names; an unknown
    // id gives four empty texts.
    const auto row = records_.Row("SELECT photo, coalesce(first_name, ''), coalesce(last_name, ''),"
                                  " coalesce(gender, '') FROM players LEFT JOIN profiles USING (id)"
                                  " WHERE id = ?",
                                  {player});
    const auto text = [&](std::size_t column) { return FromText(row ? (*row)[column].Text() : ""); };
    return {{"first_name", text(1)}, {"last_name", text(2)}, {"photo", text(0)}, {"gender", text(3)}};
}

// Lists the oldest referrals first, so past MostReferrals it is the newest that are left out.
void SocialServer::ListReferrals(Peer& peer, int player) {
    Json::Array rows;
    for (const SqlRow& referral :
         records_.Rows("SELECT id, guest FROM referrals WHERE host = ? ORDER BY id LIMIT ?",
                       {player, qint64(MostReferrals)})) {
        // Looks for the reward whether taken or not, so a friend's progress still shows after the
        // host has collected it.
        const auto earned = [&](const char* type) {
            return records_.Row("SELECT 1 FROM rewards WHERE guest = ? AND type = ?", {referral[1], type})
                .has_value();
        };
        // A friend is named by the id on their own profile, which becoming an author changes.
        Json::Object row = Person(int(referral[1].Integer()));
        row.insert({{"row_id", referral[0].Integer()},
                    {"guest_id", accounts_.UserOf(int(referral[1].Integer()))},
                    {"story_passed", earned(RewardType::FriendFinishedStory)},
                    {"first_purchase_made", earned(RewardType::FriendBought)}});
        rows.push_back(std::move(row));
    }
    peer.Emit("referrals", Json::Object{{"rows", std::move(rows)}});
}

// Shows only what is still to be taken: a reward leaves this list once Grant has marked it.
void SocialServer::ListRewards(Peer& peer, int player) {
    Json::Array waiting;
    for (const SqlRow& reward :
         records_.Rows("SELECT id, type, guest FROM rewards WHERE host = ? AND NOT taken ORDER BY id LIMIT ?",
                       {player, qint64(MostRewards)})) {
        // The amounts of these kinds are the catalogue's.
        Json::Object row = Person(int(reward[2].Integer()));
        // The id is the reward's row, which the client sends back in reward_ids to claim it.
        row.insert({{"id", reward[0].Integer()},
                    {"reward_type", FromText(reward[1].Text())},
                    {"diamonds", 0},
                    {"tickets", 0},
                    {"guest_id", accounts_.UserOf(int(reward[2].Integer()))}});
        waiting.push_back(std::move(row));
    }
    peer.Emit("delayed_rewards", Json::Object{{"res", std::move(waiting)}});
}

} // namespace fablewick::server
