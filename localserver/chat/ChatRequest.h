#pragma once

#include "chatstories/reading/protocol/ChatEvents.h"
#include "localserver/Accounts.h"
#include "localserver/net/SocketIoServer.h"
#include "platform/base/Format.h"

namespace fablewick::server {

/// Why a text that others would read is refused.
inline const QString NotAllowed = "the text contains words that are not allowed";

/// Logs what a request of the client would break, and tells it what, which request and why, as the servers
/// tell every refusal. Also once the request's handler has returned, from a copy of its peer.
inline void Refuse(SocketIoServer::Peer peer, const char* event, const QString& who, chat::Refusal kind,
                   const QString& why) {
    peer.Refuse(Format("{0} from {1}: {2}", event, who, why));
    const std::string_view name = chat::NameOf(kind);
    peer.Emit(
        chat::RefusalEvent,
        Json::Object{{"err", Json::FromText(why)},
                     {"event", event},
                     {"kind", Json::FromText(QString::fromLatin1(name.data(), qsizetype(name.size())))}});
}

/// A request to the chat-stories server whose sender has been proved.
struct ChatRequest {
    SocketIoServer::Peer& peer;
    const Json::Value& data;
    Accounts::Account account;
    const char* event;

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

    /// A line in the log of what the sender changed, which names neither its secret nor what it wrote.
    void Note(const QString& what) const { peer.Note(account.Name() + ": " + what); }
    /// What the request would break, logged and told to its sender.
    void Refuse(chat::Refusal kind, const QString& why) const {
        server::Refuse(peer, event, account.Name(), kind, why);
    }

    void Reply(const char* answer, Json::Object fields = {}) const { peer.Emit(answer, std::move(fields)); }
    template <class T>
    void Reply(const char* answer, const char* key, const T& value) const {
        peer.EmitWritten(answer, "{" + Json::Write(QString(key)) + ':' + Json::Write(value) + '}');
    }
};

} // namespace fablewick::server
