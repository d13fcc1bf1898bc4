#pragma once

#include "localserver/Accounts.h"
#include "localserver/net/SocketIoServer.h"

namespace fablewick::server {

/// The social server: registration, referral codes, and the rewards that wait for whoever invited.
class SocialServer {
public:
    SocialServer(Records& records, Accounts& accounts);

    SocketIoServer socket;

private:
    using Peer = SocketIoServer::Peer;
    using Handler = Callback<Peer&, const Json::Value&, int>;

    /// The handler gets the player's id, and hears only of requests whose secret token is that id's.
    void On(const char* event, const Handler& handler);

    void Register(Peer& peer, const Json::Value& data);
    void EnterCode(Peer& peer, const QString& code, int player);
    /// Each kind is given once for each guest.
    bool RewardHostOf(int guest, const char* type);
    void ListReferrals(Peer& peer, int player);
    void ListRewards(Peer& peer, int player);
    void Grant(Peer& peer, int player, int reward, const QString& claim);
    void LinkProfile(int player, const QString& networkId);
    Json::Object Person(int player);

    Records& records_;
    Accounts& accounts_;
};

} // namespace fablewick::server
