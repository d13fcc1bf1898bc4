#pragma once

#include "platform/net/SocketIoClient.h"
#include "social/model/OwnedCallbacks.h"
#include "social/model/ReciveRewardData.h"
#include "social/protocol/Token.h"

namespace fablewick {

/// The client of the social server. An event is checked whole before anything of it is stored.
class Social_ServerAPI {
public:
    struct Options {
        QUrl server;
        double patienceSeconds = 15;
        QString tokenKey;
        /// What a registration says of the device.
        QString platform;
        QString pushId;
        QString language;

        Action save;
        /// Adds to the balances and saves, so that the record as it stands reaches the disk with them.
        Callback<const Social_RewardData&> pay;
        Callback<const std::vector<ReciveRewardData>&> showRewards;
    };

    Social_ServerAPI(Social_Data& data, Random& random, Options options);

    void Connect() { socket.Connect(); }
    bool IsConnected() const { return socket.IsOpen(); }
    void SetRegestrationCallback(const QObject* owner, Action callback);

    void SendRewardCheck() { Send("SendRewardCheck", "send_check_reward"); }
    /// False when it could not be sent.
    bool SendReferralCheck(const QObject* owner = nullptr, Action callback = {});
    void GetReferralList() { Send("GetReferralList", "get_referral_list"); }
    /// The error is a localisation key.
    void SendRefferralEnter(const QObject* owner, const QString& refferralCode,
                            Callback<QString> errorCallback, Callback<Inviter> successCallback);
    void SendEndStorie() { Send("SendEndStorie", "send_end_storie"); }
    void SendFirstBuy() { Send("SendFirstBuy", "send_first_buy"); }
    void SendVkId(std::int64_t vkId, const QString& photoUrl);
    void SendFbId(std::int64_t fbId, const QString& photoUrl);
    bool SendRewardReceive(const std::vector<int>& rewardIds);
    /// Hands the record's unsent receipts to the connection, and saves the record without those that went.
    void SendReceipts();
    /// Takes a reward of the server's: it is paid when the server grants it, and only then. The claim is
    /// saved first and sent at each connection until the server has answered it.
    void Claim(const ReciveRewardData& reward);

private:
    using Fields = std::initializer_list<std::pair<std::string_view, Json::Value>>;

    void Init();
    /// The handler gives false for a malformed event.
    void On(const char* event, const char* logName, bool (Social_ServerAPI::*handler)(const Json::Value&));
    bool Send(const char* logName, const char* event, Fields fields = {});
    Json::Object GetAuthData() const { return _token.AuthData(data_.userData); }
    void SendConnectionData();

    bool OnConnection(const Json::Value&);
    bool ConnectionCallback(const Json::Value& event);
    bool ReferralRegisterError(const Json::Value& event);
    bool ReferralRegisterSuccess(const Json::Value& event);
    bool RecieveReferralInfo(const Json::Value& event);
    bool RecieveDelayerdRewards(const Json::Value& event);
    bool RewardClaimed(const Json::Value& event);
    void SendClaims();
    bool OnError(const Json::Value& event);

    Social_Data& data_;
    Random& random_;
    Options options_;
    SocketIoClient socket;
    Token _token;
    bool _isOpen = false;
    /// A registration of a player whom the server did not know is under way, or was made in this run.
    bool registeringAgain_ = false;
    bool registeredAgain_ = false;
    Action RegestrationCallback;
    OwnedCallbacks<> ReferralCallback;
    OwnedCallbacks<QString> RefCodeErrCallback;
    OwnedCallbacks<Inviter> RefCodeSuccessCallback;
};

} // namespace fablewick
