#pragma once

#include "social/model/Social_Data.h"

namespace fablewick {

namespace RewardType {
inline constexpr auto FriendJoined = "referral_registration";
inline constexpr auto FriendFinishedStory = "referral_pass_storie";
inline constexpr auto FriendBought = "referral_first_buy";
inline constexpr auto OwnStory = "referral_pass_storie_self";
inline constexpr auto OwnCode = "referral_registration_self";
inline constexpr auto Competition = "competition_reward";
inline constexpr auto Compensation = "compensation";
} // namespace RewardType

/// One reward to show and take.
struct ReciveRewardData {
    /// The server's; 0 for a reward that the application makes itself.
    int id = 0;
    QString rewardType;
    Social_RewardData data;
    Social_ReferralsData referralData{.id = 0};
};

/// The player whose code was entered.
struct Inviter {
    QString name;
    QString photo;
    /// 1 is a woman, 2 a man, 0 unknown.
    int gender = 0;
};

} // namespace fablewick
