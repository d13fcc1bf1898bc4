#pragma once

#include "platform/json/Record.h"

namespace fablewick {

struct Social_RewardData {
    int diamonds = 0;
    int tickets = 0;
    int tokens = 0;
};
BOOST_DESCRIBE_STRUCT(Social_RewardData, (), (diamonds, tickets, tokens))

struct Social_RewardsData {
    Social_RewardData registrationBonus;
    Social_RewardData storyPassBonus;
    Social_RewardData firstBuyBonus;
    Social_RewardData groupBonus;
};
BOOST_DESCRIBE_STRUCT(Social_RewardsData, (), (registrationBonus, storyPassBonus, firstBuyBonus, groupBonus))

/// A player who entered this player's code.
struct Social_ReferralsData {
    int id = -1;
    QString first_name = "";
    QString last_name = "";
    QString photo = "";
    QString gender = "";
    bool storyPassed = false;
    bool firstPurchaseMade = false;
};
BOOST_DESCRIBE_STRUCT(Social_ReferralsData, (),
                      (id, first_name, last_name, photo, gender, storyPassed, firstPurchaseMade))

struct Social_UserData {
    int id = -1;
    /// The id that the player had before becoming an author.
    int subId = -1;
    QString referralCode = "";
    /// A secret: never log or show it.
    QString token = "";
    bool referralRegistered = false;
    std::int64_t socialId = 0;
    QString firstName = "";
    QString lastName = "";
    QString photo = "";
    int storiesPass = 0;
    int chaptersPass = 0;
    bool authorized = false;
    bool vipActivated = false;
    bool groupBonusAdded = false;
    bool playerHasSeenInviteWindow = false;
    bool oldPlayer = false;
    std::vector<Social_ReferralsData> referralsData;
};
BOOST_DESCRIBE_STRUCT(Social_UserData, (),
                      (id, subId, referralCode, token, referralRegistered, socialId, firstName, lastName,
                       photo, storiesPass, chaptersPass, authorized, vipActivated, groupBonusAdded,
                       playerHasSeenInviteWindow, oldPlayer, referralsData))

/// A reward of the server's that was taken and waits for the server to grant it. The claim is drawn when it
/// is taken, so that the server tells the installation that took it from a copy of the same data.
struct Social_RewardClaim {
    int id = 0;
    QString claim = "";
    Social_RewardData reward;
};
BOOST_DESCRIBE_STRUCT(Social_RewardClaim, (), (id, claim, reward))

/// The saved social record. The switches and the rewards are copied from the catalogue at every start.
struct Social_Data {
    bool iosEnabled = false;
    bool androidEnabled = false;
    Social_RewardsData rewardData;
    Social_UserData userData;
    bool firstEntryMade = false;
    bool firstPurchaseMade = false;
    /// The server's rewards that were paid: none is paid twice, however often the server offers it.
    std::vector<int> paidRewards;
    /// Rewards paid before the server granted them, whose receipt has not reached it yet. They go at each
    /// connection.
    std::vector<int> unsentReceipts;
    /// The server's rewards that were taken and are paid once the server grants them; they go at each
    /// connection until it has answered.
    std::vector<Social_RewardClaim> claims;
};
BOOST_DESCRIBE_STRUCT(Social_Data, (),
                      (iosEnabled, androidEnabled, rewardData, userData, firstEntryMade, firstPurchaseMade,
                       paidRewards, unsentReceipts, claims))

/// A state that takes another's place keeps the rewards that the other had paid, their receipts and the
/// claims that wait for the server.
inline void KeepRewardsTaken(Social_Data& into, const Social_Data& before) {
    for (auto list : {&Social_Data::paidRewards, &Social_Data::unsentReceipts}) {
        for (const int id : before.*list) {
            if (std::ranges::find(into.*list, id) == (into.*list).end())
                (into.*list).push_back(id);
        }
    }
    for (const Social_RewardClaim& claim : before.claims) {
        if (std::ranges::find(into.claims, claim.id, &Social_RewardClaim::id) == into.claims.end())
            into.claims.push_back(claim);
    }
}

/// The social section of the catalogue.
struct Social_JsonServerData {
    bool iosEnabled = false;
    bool androidEnabled = false;
    Social_RewardsData rewardsData;
};
BOOST_DESCRIBE_STRUCT(Social_JsonServerData, (), (iosEnabled, androidEnabled, rewardsData))

} // namespace fablewick
