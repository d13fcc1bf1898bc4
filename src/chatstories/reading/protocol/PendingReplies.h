#pragma once

#include "chatstories/reading/protocol/ChatEvents.h"
#include "platform/json/Json.h"
#include "platform/loop/Component.h"

#include <list>

namespace fablewick::chat {

/// The requests that wait for the chat-stories server. The protocol has no request ids, so a reply finds
/// its request by its event's name and, for some events, by a number inside it.
class PendingReplies : public Component {
public:
    /// How the requests that await one event take turns.
    enum class Rule {
        InOrder,    ///< A reply goes to the oldest request.
        Shared,     ///< A reply goes to every request with its number.
        OneAtATime, ///< Only the oldest number is asked for; its reply, even an empty one, goes to all of
                    ///< that number.
    };

    struct Request {
        QString replyEvent;
        Rule rule = Rule::InOrder;
        std::int64_t number = 0;
        /// Hands the request to the connection; false when there is none.
        std::function<bool()> send;
        /// False when the reply is malformed.
        std::function<bool(const Json::Value&)> deliver;
        Action fail;
        /// The request's own event, which the server names when it refuses it.
        QString event;
        Callback<Refusal> refuse;
        /// The reply is that of a question sent after the request, which comes even when the request was
        /// refused; it is awaited then, so that no later request takes it for its own.
        bool answeredAfter = false;
        /// False once nobody waits for the answer any more: a request that waits its turn is then dropped
        /// unsent, so that a list that was scrolled past asks for nothing.
        std::function<bool()> wanted;
    };

    explicit PendingReplies(double timeoutSeconds) : timeoutSeconds_(timeoutSeconds) {}

    /// A request that cannot be sent fails in the next frame.
    void Add(Request request);
    /// Without a number, the reply is for the oldest request's.
    void Resolve(const QString& event, std::optional<std::int64_t> number, const Json::Value& data);
    void FailAll();
    /// The oldest request of that event that went out fails with the refusal at once. False when none
    /// waits.
    bool Refuse(const QString& event, Refusal kind);

private:
    struct Entry {
        Request request;
        bool sent = false;
        /// Its caller has heard, and the entry only waits for its reply.
        bool refused = false;
        double deadline = 0;
        std::shared_ptr<void> awaiting;
    };

    void Update(float) override;
    void Send(Entry& entry);
    void SendNextInLine(const QString& event);
    std::list<Entry> Take(const std::function<bool(const Entry&)>& matches);

    double timeoutSeconds_;
    std::list<Entry> entries_;
};

} // namespace fablewick::chat
