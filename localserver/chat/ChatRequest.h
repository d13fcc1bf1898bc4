#pragma once

#include "localserver/Accounts.h"
#include "localserver/net/SocketIoServer.h"
#include "platform/base/Log.h"

namespace fablewick::server {

/// Why a text that others would read is refused.
inline const QString NotAllowed = "the text contains words that are not allowed";

/// A request to the chat-stories server whose sender has been proved.
struct ChatRequest {
    SocketIoServer::Peer& peer;
    const Json::Value& data;
    Accounts::Account account;

    /// The id by which other readers know the sender.
    int User() const { return account.User(); }

    template <class T>
    Result<T> Field(const char* key) const {
        return Json::FromValue<T>(Json::Member(data, key));
    }
    /// -1 when it is missing or no number.
    int Int(const char* key) const { return Field<int>(key).ValueOr(-1); }
    QString Text(const char* key) const { return Json::TextOf(Json::Member(data, key)); }
    int StoryId() const { return Int("storyId"); }
    int ChapterNumber() const { return Int("chapterNumber"); }

    void Reply(const char* event, Json::Object fields = {}) const { peer.Emit(event, std::move(fields)); }
    /// What the request would break, told to its sender as the servers tell every refusal, and logged.
    void Refuse(const QString& why) const {
        Log::Warning(QString("Refused a request of user %1: %2").arg(User()).arg(why));
        Reply("error", {{"err", Json::FromText(why)}});
    }
    template <class T>
    void Reply(const char* event, const char* key, const T& value) const {
        Json::Object fields;
        fields[key] = Json::ToValue(value);
        Reply(event, std::move(fields));
    }
};

} // namespace fablewick::server
