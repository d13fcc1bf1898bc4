#pragma once

#include "platform/json/Record.h"

namespace fablewick {

/// Who signed in to a social network.
struct Social_TempSocialApiData {
    std::int64_t id = -1;
    QString firstName = "";
    QString lastName = "";
    /// The address of the profile picture.
    QString photo = "";
};
BOOST_DESCRIBE_STRUCT(Social_TempSocialApiData, (), (id, firstName, lastName, photo))

} // namespace fablewick
