#pragma once

#include "platform/json/FieldLimits.h"

namespace fablewick {

/// The longest address of a player's photo that is kept, shown or passed on: the common limit on web
/// addresses.
inline constexpr std::size_t LongestPhotoAddress = 2048;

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
    {"msg", 256},
    {"rows", 1000},
    {"res", 100},
    {"response", 100},
};
inline constexpr Json::FieldLimits SocialFieldLimits{SocialFields, 1024};

} // namespace fablewick
