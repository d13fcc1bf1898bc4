#pragma once

#include "platform/json/FieldLimits.h"

namespace fablewick {

/// The longest address of a player's photo that is kept, shown or passed on: the common limit on web
/// addresses.
inline constexpr std::size_t LongestPhotoAddress = 2048;

/// The most rows of the referral list and of the rewards that one event brings. A row of the profile's
/// table takes about 0.6 MB with its photo; the server sends the rest of the rewards once these are taken.
inline constexpr std::size_t MostReferrals = 200;
inline constexpr std::size_t MostRewards = 100;

/// For what the social server and the sign-in networks send. The token goes back with every request, and
/// the rest is saved or shown.
inline constexpr Json::FieldLimit SocialFields[] = {
    {"secret_token", 256, true},
    {"referral_code", 64},
    {"first_name", 256},
    {"last_name", 256},
    {"photo", LongestPhotoAddress},
    {"photo_100", LongestPhotoAddress},
    {"url", LongestPhotoAddress},
    {"gender", 16},
    {"reward_type", 64},
    {"claim", 64},
    {"msg", 256},
    {"rows", MostReferrals},
    {"res", MostRewards},
    {"response", 100},
};
inline constexpr Json::FieldLimits SocialFieldLimits{SocialFields, 1024};

} // namespace fablewick
