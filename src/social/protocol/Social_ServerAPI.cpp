/*
 * Keeps the player's record in step with the social server: requests go out over one socket, and
 * the answers come back as events that change the record, pay rewards or run a waiting callback.
 * The first open connection either registers a new player or asks for rewards and referrals; later
 * ones only repeat receipts and claims. A reward travels from the server's listing to the player,
 * back as a saved claim, and is paid when an answer matches that claim. The record is changed
 * before the save or payment that writes it to disk.
 */
#include "social/protocol/Social_ServerAPI.h"

#include "core/log/OwnDebug.h"
#include "economy/model/EconomyData.h"
#include "platform/loop/Random.h"
#include "social/protocol/ServerErrors.h"
#include "social/protocol/SocialFieldLimits.h"

namespace fablewick {
namespace {

using Json::FromText;

// The server's events. What cannot be done without is optional, so that its absence shows.

struct Registration {
    std::optional<int> id;
    std::optional<QString> referral_code;
    // ConnectionCallback treats an empty token like a missing one.
    std::optional<QString> secret_token;
};
// The member names are the keys of the event, and a new field has to be listed here as well to be
// described.
BOOST_DESCRIBE_STRUCT(Registration, (), (id, referral_code, secret_token))

struct Refusal {
    // Goes to the log only; the caller is given the message.
    int errId = 0;
    std::optional<QString> msg;
};
BOOST_DESCRIBE_STRUCT(Refusal, (), (errId, msg))

struct ClaimAnswer {
    std::optional<int> id;
    // Echoes the text made in Claim(); with the id it picks out the waiting claim.
    std::optional<QString> claim;
    std::optional<bool> granted;
};
BOOST_DESCRIBE_STRUCT(ClaimAnswer, (), (id, claim, granted))

struct Person {
    QString first_name = "";
    QString last_name = "";
    QString photo = "";
    QString gender = "";
};
BOOST_DESCRIBE_STRUCT(Person, (), (first_name, last_name, photo, gender))

struct ReferralRow : Person {
    // Sets the order in which the friends are stored, whatever order the rows arrive in.
    int row_id = 0;
    std::optional<int> guest_id;
    bool story_passed = false;
    bool first_purchase_made = false;
};
BOOST_DESCRIBE_STRUCT(ReferralRow, (Person), (row_id, guest_id, story_passed, first_purchase_made))

struct RewardRow : Person {
    std::optional<int> id;
    QString reward_type;
    // The two amounts count only for types outside CatalogueBonuses.
    int diamonds = 0;
    int tickets = 0;
    int guest_id = 0;
};
BOOST_DESCRIBE_STRUCT(RewardRow, (Person), (id, reward_type, diamonds, tickets, guest_id))

/// The rewards whose amounts come from the catalogue, whatever the server says.
constexpr std::pair<const char*, Social_RewardData Social_RewardsData::*> CatalogueBonuses[] = {
    {RewardType::FriendJoined, &Social_RewardsData::registrationBonus},
    {RewardType::FriendFinishedStory, &Social_RewardsData::storyPassBonus},
    {RewardType::FriendBought, &Social_RewardsData::firstBuyBonus},
};

/// None for a reward whose own amounts are not sane.
std::optional<ReciveRewardData> RewardOf(const RewardRow& row, const Social_RewardsData& bonuses) {
    // The caller must have checked that the row has an id. A FriendJoined row that says 500
    // diamonds still yields registrationBonus, because a match here never reads the row's amounts;
    // it also carries the friend's details.
    for (const auto& [type, bonus] : CatalogueBonuses) {
        if (row.reward_type == type)
            return ReciveRewardData{*row.id,
                                    type,
                                    bonuses.*bonus,
                                    {row.guest_id, row.first_name, row.last_name, row.photo, row.gender}};
    }
    if (!Balances::AreSane(Format("The reward {0}", *row.id), {row.diamonds, row.tickets}))
        return std::nullopt;
    return ReciveRewardData{*row.id, row.reward_type, {row.diamonds, row.tickets}};
}

} // namespace

// Members are initialised in the order of their declaration, so options_ is filled before the
// socket and the token read it; the parameter itself is already moved from by then.
Social_ServerAPI::Social_ServerAPI(Social_Data& data, Random& random, Options options)
    : data_(data), random_(random), options_(std::move(options)),
      socket(options_.server, options_.patienceSeconds), _token(options_.tokenKey, random) {
    socket.SetFieldLimits(SocialFieldLimits);
    Init();
}

// The event names must match the server's letter for letter, odd spellings included, or the
// handler is never reached.
void Social_ServerAPI::Init() {
    On("open", "OnConnection", &Social_ServerAPI::OnConnection);
    On("connection_callback", "ConnectionCallback", &Social_ServerAPI::ConnectionCallback);
    On("referral_regester_err", "ReferralRegisterError", &Social_ServerAPI::ReferralRegisterError);
    On("referral_regester_success", "ReferralRegisterSuccess", &Social_ServerAPI::ReferralRegisterSuccess);
    On("referrals", "RecieveReferralInfo", &Social_ServerAPI::RecieveReferralInfo);
    On("delayed_rewards", "RecieveDelayerdRewards", &Social_ServerAPI::RecieveDelayerdRewards);
    On("reward_claimed", "RewardClaimed", &Social_ServerAPI::RewardClaimed);
    On("error", "OnError", &Social_ServerAPI::OnError);
}

void Social_ServerAPI::On(const char* event, const char* logName,
                          bool (Social_ServerAPI::*handler)(const Json::Value&)) {
    // The lambda keeps this and the two bare pointers, so the names passed in must live as long as
    // the socket does; string literals do.
    socket.On(event, [=, this](const Json::Value& data) {
        OwnDebug::Log(logName, OwnDebug::Social);
        if (!(this->*handler)(data))
            OwnDebug::LogWarningFormat("Dropped a malformed {0}", event);
    });
}

// Adds the player's identity to the fields and reports whether the socket took the event. The
// identity is read from the record at each call, so a request made after a new registration
// carries the new one.
bool Social_ServerAPI::Send(const char* logName, const char* event, Fields fields) {
    OwnDebug::Log(logName, OwnDebug::Social);
    Json::Object payload;
    payload["auth_data"] = GetAuthData();
    for (const auto& [key, value] : fields)
        payload[key] = value;
    return socket.Emit(event, std::move(payload));
}

void Social_ServerAPI::SetRegestrationCallback(const QObject* owner, Action callback) {
    RegestrationCallback = Bind(owner, std::move(callback));
}

void Social_ServerAPI::SendConnectionData() {
    OwnDebug::Log("SendConnectionData", OwnDebug::Social);
    // A new player has no id to build the token from, so a random one of six digits stands in and
    // travels beside the token as token_id.
    const int tokenId = random_.Range(100'000, 1'000'000);
    // Built here and not through Send(), which would add auth_data even for a player who has no
    // identity yet.
    Json::Object payload{{"platform", FromText(options_.platform)},
                         {"push_id", FromText(options_.pushId)},
                         {"language", FromText(options_.language)},
                         {"open_token", FromText(_token.GenerateSecretToken(tokenId))},
                         {"token_id", tokenId}};
    // A player whom the server no longer knows asks to be made again as who they were.
    if (data_.userData.id != -1) {
        payload["auth_data"] = GetAuthData();
        payload["referral_code"] = FromText(data_.userData.referralCode);
    }
    socket.Emit("send_connection_data", std::move(payload));
}

bool Social_ServerAPI::SendReferralCheck(const QObject* owner, Action callback) {
    // OnConnection calls this without a callback, and then one that was set earlier stays in
    // place.
    if (callback)
        ReferralCallback.Set(owner, std::move(callback));
    return Send("SendReferralCheck", "send_check_referrals");
}

void Social_ServerAPI::SendRefferralEnter(const QObject* owner, const QString& refferralCode,
                                          Callback<QString> errorCallback,
                                          Callback<Inviter> successCallback) {
    // Copied, not moved, because the same callback is needed below if the request cannot be sent.
    RefCodeErrCallback.Set(owner, errorCallback);
    RefCodeSuccessCallback.Set(owner, std::move(successCallback));
    if (!Send("SendRefferralEnter", "send_referral_data", {{"referral_code", FromText(refferralCode)}}))
        Run(errorCallback, QString("NeedInternetForThisActionText"));
}

void Social_ServerAPI::SendVkId(std::int64_t vkId, const QString& photoUrl) {
    // The id goes as text: a reader that holds numbers as doubles would turn 9007199254740993 into
    // 9007199254740992.
    Send("SendVkId", "add_vk",
         {{"vk_id", FromText(QString::number(vkId))}, {"photo_url", FromText(photoUrl)}});
}

void Social_ServerAPI::SendFbId(std::int64_t fbId, const QString& photoUrl) {
    Send("SendFbId", "add_fb",
         {{"fb_id", FromText(QString::number(fbId))}, {"photo_url", FromText(photoUrl)}});
}

bool Social_ServerAPI::SendRewardReceive(const std::vector<int>& rewardIds) {
    return Send("SendRewardReceive", "send_reward_receive", {{"reward_ids", Json::ToValue(rewardIds)}});
}

void Social_ServerAPI::SendReceipts() {
    // The predicate does the sending: an id leaves the list when the socket took its receipt, and
    // stays for the next connection otherwise. With [4, 7] and only 4 sent, [7] is saved. Nothing
    // is saved when none went.
    if (std::erase_if(data_.unsentReceipts, [this](int id) { return SendRewardReceive({id}); }) > 0)
        options_.save();
}

void Social_ServerAPI::Claim(const ReciveRewardData& reward) {
    // A second claim for the same reward would carry another text, so the one that is waiting
    // stands.
    if (std::ranges::find(data_.claims, reward.id, &Social_RewardClaim::id) != data_.claims.end())
        return;
    // 64 random bits written in base 36, where 35 is "z" and 36 is "10". The text ties the
    // server's answer to this very claim.
    const QString claim = QString::number(QRandomGenerator::system()->generate64(), 36);
    data_.claims.push_back({reward.id, claim, reward.data});
    // Saved before sending, so that a claim cut off by a crash is still known, with the same text,
    // at the next start.
    options_.save();
    SendClaims();
}

void Social_ServerAPI::SendClaims() {
    // Repeats each waiting claim with its stored text, so the answer to any of the sendings
    // matches. Claims are not removed here but in RewardClaimed, once answered.
    for (const Social_RewardClaim& claim : data_.claims)
        Send("SendRewardReceive", "send_reward_receive",
             {{"reward_ids", Json::ToValue(std::vector{claim.id})}, {"claim", FromText(claim.claim)}});
}

bool Social_ServerAPI::RewardClaimed(const Json::Value& event) {
    const auto answer = Json::FromValue<ClaimAnswer>(event);
    if (!answer || !answer->id || !answer->claim || !answer->granted)
        return false;
    // Only the answer to our own claim counts: a grant that no claim of ours waits for pays nothing.
    const auto claim = std::ranges::find_if(data_.claims, [&](const Social_RewardClaim& waiting) {
        return waiting.id == *answer->id && waiting.claim == *answer->claim;
    });
    // The event is well formed, so this is no malformed message. A second answer to a repeated
    // claim ends here too, as the first one removed the claim.
    if (claim == data_.claims.end())
        return true;
    // Copied first, since erasing ends the life of the element that the iterator points to.
    const Social_RewardClaim taken = *claim;
    data_.claims.erase(claim);
    const bool paid = std::ranges::find(data_.paidRewards, taken.id) != data_.paidRewards.end();
    // Refused or already paid: the claim is gone either way, and that has to be saved here because
    // no payment follows to do it.
    if (!*answer->granted || paid) {
        OwnDebug::LogFormat("The reward {0} was granted before", taken.id);
        options_.save();
        return true;
    }
    // Noted before paying, so that the balance and the note that it was paid reach the disk in one
    // save.
    data_.paidRewards.push_back(taken.id);
    // Its save takes the record along.
    options_.pay(taken.reward);
    return true;
}

bool Social_ServerAPI::OnConnection(const Json::Value&) {
    // Before the rewards are asked for, so that those already taken are not offered again.
    if (data_.userData.id != -1) {
        SendReceipts();
        SendClaims();
    }
    // What follows runs at the first connection of this object only; a reconnection ends here,
    // after the receipts and claims.
    if (std::exchange(_isOpen, true))
        return true;
    if (data_.userData.id == -1) {
        SendConnectionData();
    } else {
        SendRewardCheck();
        SendReferralCheck();
    }
    return true;
}

bool Social_ServerAPI::ConnectionCallback(const Json::Value& event) {
    const auto reply = Json::FromValue<Registration>(event);
    if (!reply || !reply->id || !reply->referral_code || reply->secret_token.value_or("").isEmpty())
        return false;
    // The cloud's copy of the state may have brought an identity since we asked for one.
    const bool again = std::exchange(registeringAgain_, false);
    // A reply that comes when the record already has an identity changes nothing, unless we asked
    // to be registered again.
    if (data_.userData.id == -1 || again) {
        // The sub id is kept only if the same account comes back: with 12 in the record, a reply
        // of 40 resets it and a reply of 12 does not. The comparison must come before the id is
        // overwritten.
        if (again && *reply->id != data_.userData.id)
            data_.userData.subId = -1;
        data_.userData.id = *reply->id;
        data_.userData.referralCode = *reply->referral_code;
        data_.userData.token = *reply->secret_token;
        options_.save();
    }
    // The requests made under the unknown identity were refused, so they are repeated with the new
    // one. The claims go first, as in OnConnection.
    if (again) {
        SendClaims();
        SendRewardCheck();
        SendReferralCheck();
    }
    Run(RegestrationCallback);
    return true;
}

bool Social_ServerAPI::ReferralRegisterError(const Json::Value& event) {
    const auto refusal = Json::FromValue<Refusal>(event);
    if (!refusal || !refusal->msg)
        return false;
    OwnDebug::LogWarningFormat("ReferralRegisterError {0}: {1}", refusal->errId, *refusal->msg);
    RefCodeErrCallback(*refusal->msg);
    return true;
}

bool Social_ServerAPI::ReferralRegisterSuccess(const Json::Value& event) {
    const auto person = Json::FromValue<Person>(event);
    if (!person)
        return false;
    // The bonus is paid once per record; a repeated success event stops here.
    if (data_.userData.referralRegistered)
        return true;
    const int gender = person->gender == "female" ? 1 : person->gender == "male" ? 2 : 0;
    RefCodeSuccessCallback({person->first_name + u' ' + person->last_name, person->photo, gender});
    // Set before the payment, whose save then stores the flag together with the bonus.
    data_.userData.referralRegistered = true;
    options_.pay(data_.rewardData.registrationBonus);
    return true;
}

bool Social_ServerAPI::RecieveReferralInfo(const Json::Value& event) {
    auto rows = Json::FromValue<std::vector<ReferralRow>>(Json::Member(event, "rows"));
    // Checked for all rows before the stored list is cleared, so one bad row leaves the old list
    // whole.
    if (!rows || std::ranges::any_of(*rows, [](const ReferralRow& row) { return !row.guest_id; }))
        return false;
    std::ranges::sort(*rows, {}, &ReferralRow::row_id);
    data_.userData.referralsData.clear();
    for (const ReferralRow& row : *rows)
        data_.userData.referralsData.push_back({*row.guest_id, row.first_name, row.last_name, row.photo,
                                                row.gender, row.story_passed, row.first_purchase_made});
    options_.save();
    ReferralCallback();
    return true;
}

bool Social_ServerAPI::RecieveDelayerdRewards(const Json::Value& event) {
    const auto rows = Json::FromValue<std::vector<RewardRow>>(Json::Member(event, "res"));
    if (!rows || std::ranges::any_of(*rows, [](const RewardRow& row) { return !row.id; }))
        return false;
    std::vector<ReciveRewardData> rewards;
    // Each row goes one of three ways: already paid, send the receipt again; claim waiting, leave
    // it to its answer; otherwise offer it. With 3 paid, 5 claimed and 3, 5, 8 listed, only 8 is
    // offered, provided its amounts are sane.
    for (const RewardRow& row : *rows) {
        // A reward that was paid and is listed again: its receipt did not arrive, however it was sent.
        if (std::ranges::find(data_.paidRewards, *row.id) != data_.paidRewards.end())
            SendRewardReceive({*row.id});
        else if (std::ranges::find(data_.claims, *row.id, &Social_RewardClaim::id) != data_.claims.end())
            continue;
        else if (auto reward = RewardOf(row, data_.rewardData))
            rewards.push_back(std::move(*reward));
    }
    // Called with an empty list too, when nothing is left to offer.
    options_.showRewards(rewards);
    return true;
}

bool Social_ServerAPI::OnError(const Json::Value& event) {
    const QString error = Json::TextOf(Json::Member(event, "err"));
    OwnDebug::LogError("err: " + error);
    // Once a run: each request of the moment hears the same.
    if (error == SocialErrors::UnknownAccount && data_.userData.id != -1 &&
        !std::exchange(registeredAgain_, true)) {
        // Tells ConnectionCallback to replace an identity that it would otherwise keep.
        registeringAgain_ = true;
        SendConnectionData();
    }
    return true;
}

} // namespace fablewick
