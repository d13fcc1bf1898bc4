/*
 * Splits each plug-in message at the bar into a tag and a JSON body, and passes what it parsed to
 * the callback for that tag.
 */
#include "social/protocol/Social_Receiver.h"

#include "core/log/OwnDebug.h"
#include "platform/json/Json.h"

namespace fablewick {

void Social_Receiver::ReciveData(const QString& message) {
    OwnDebug::Log("ReciveData:\n" + message, OwnDebug::SignIn);
    if (!message.contains(u'|'))
        return;
    const QString tag = message.section(u'|', 0, 0);
    const QByteArray body = message.section(u'|', 1, 1).toUtf8();

    if (tag == "shareCallback") {
        shareCallback();
    } else if (tag == "groupInfo") {
        // A response of 0 still calls back, with false; only an absent or unreadable one is
        // skipped.
        if (const auto answer = Json::Read<InGroupResponse>(body); answer && answer->response)
            groupInfoCallback(answer->response == 1);
    } else if (const auto users = Json::Read<AuthInfoResponse>(body); users && !users->response.empty()) {
        if (tag == "authInfo")
            Run(authInfoCallback, users->response.front());
        else if (tag == "returnData")
            getDataCallback(users->response.front());
    }
}

} // namespace fablewick
