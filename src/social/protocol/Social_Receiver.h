#pragma once

#include "platform/json/Record.h"
#include "social/model/OwnedCallbacks.h"

namespace fablewick {

/// A VK user, as the plug-in and VK's own API describe one.
struct AuthInfo {
    QString first_name = "";
    std::int64_t id = 0;
    QString last_name = "";
    QString photo_100 = "";
};
BOOST_DESCRIBE_STRUCT(AuthInfo, (), (first_name, id, last_name, photo_100))

struct AuthInfoResponse {
    std::vector<AuthInfo> response;
};
BOOST_DESCRIBE_STRUCT(AuthInfoResponse, (), (response))

struct InGroupResponse {
    /// 1 is a member.
    std::optional<int> response;
};
BOOST_DESCRIBE_STRUCT(InGroupResponse, (), (response))

/// Takes the native plug-in's messages. One that cannot be read is ignored.
class Social_Receiver {
public:
    static constexpr auto Name = "VKPluginReceiver";

    void ReciveData(const QString& message);

    Callback<const AuthInfo&> authInfoCallback;
    OwnedCallbacks<> shareCallback;
    OwnedCallbacks<bool> groupInfoCallback;
    OwnedCallbacks<AuthInfo> getDataCallback;
};

} // namespace fablewick
