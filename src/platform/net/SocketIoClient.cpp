/*
 * Keeps one connection going in a cycle: Dial opens a fresh socket, Handle answers the server's
 * frames, and Drop discards the socket and schedules the next Dial. Arriving events, with "open"
 * and "close" among them, are gathered in arrived_ and reach the handlers from Update, not from
 * the socket's signals. One timer, silence_, watches the dialling and then the open connection,
 * and its end leads to Drop as well.
 */
#include "platform/net/SocketIoClient.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/SocketIoProtocol.h"

#include <QWebSocket>

namespace fablewick {
namespace {

using SocketIo::Frame;

// Seconds to wait before the next dial, indexed by failures_; the last one repeats.
constexpr double RetryDelays[] = {1, 2, 4, 8, 15};
/// A connection that lasted this long was sound, and the next one is tried at once; a server that takes the
/// connection and then breaks it, as one that sends frames beyond the limit does, is tried ever more slowly.
constexpr double SoundConnectionSeconds = 30;
constexpr quint64 LargestMessage = 32 << 20;

/// The server pings at its interval; silence for that and its time-out means that it is gone.
double SilenceLimitSeconds(const Json::Value& handshake) {
    // The handshake gives milliseconds. Each field is clamped before the sum, so an absurd value
    // can neither overflow it nor switch the limit off; the two fallbacks make 45 seconds.
    const auto field = [&](const char* key, std::int64_t fallback) {
        return std::clamp<std::int64_t>(Json::IntegerOf(Json::Member(handshake, key)).value_or(fallback), 1,
                                        600'000);
    };
    return double(field("pingInterval", 25'000) + field("pingTimeout", 20'000)) / 1000;
}

} // namespace

SocketIoClient::SocketIoClient(const QUrl& server, double patienceSeconds)
    : address_(server), patienceSeconds_(patienceSeconds) {
    // Replaces whatever path and query the given address had.
    address_.setPath("/socket.io/");
    address_.setQuery("EIO=4&transport=websocket");
}

SocketIoClient::~SocketIoClient() {
    // The socket is a child and is deleted only after the members here are gone, so its closing
    // must no longer reach Drop.
    if (socket_)
        socket_->disconnect(this);
}

void SocketIoClient::On(const QString& event, Handler handler) {
    // One event may have several handlers, which run in the order they were added.
    handlers_.emplace(event, std::move(handler));
}

void SocketIoClient::Connect() {
    if (!std::exchange(started_, true))
        Dial();
}

bool SocketIoClient::Emit(const QString& event, Json::Value data) {
    // open_ is tested first because socket_ is null between Drop and the next Dial.
    if (!open_ || socket_->sendTextMessage(SocketIo::Encode({Frame::Event, event, std::move(data)})) <= 0)
        return false;
    socket_->flush();
    return true;
}

void SocketIoClient::Update(float) {
    // The batch is taken out first, so an event that is queued while handlers run waits for the
    // next Update and does not disturb this loop.
    for (const Event& event : std::exchange(arrived_, {})) {
        const auto [first, last] = handlers_.equal_range(event.name);
        for (auto entry = first; entry != last; ++entry)
            entry->second(event.data);
    }
}

void SocketIoClient::Dial() {
    socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket_->setMaxAllowedIncomingMessageSize(LargestMessage);
    connect(socket_, &QWebSocket::textMessageReceived, this, &SocketIoClient::Receive);
    connect(socket_, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        // A failed dial and the end of an open connection both arrive here; only the latter is
        // logged.
        if (state != QAbstractSocket::UnconnectedState)
            return;
        if (open_)
            Log::Info(Format("The connection to {0} ended: {1} {2}", address_.host(),
                             int(socket_->closeCode()), socket_->closeReason().left(200)));
        Drop();
    });
    dialling_ = FrameLoop::Current().AwaitOutside();
    // Covers the whole way to the handshake, whose own limit then takes over in Handle.
    silence_.Start(patienceSeconds_);
    socket_->open(address_);
}

void SocketIoClient::Receive(const QString& text) {
    // Until the server confirms the connection, ordinary frames buy it no more time.
    if (open_)
        silence_.Start();
    // A frame may carry a token, so it is never logged.
    if (auto frame = SocketIo::Decode(text))
        Handle(std::move(*frame));
    else
        Log::Warning("Dropped a malformed socket frame: " + frame.Message());
}

void SocketIoClient::Handle(Frame frame) {
    switch (frame.kind) {
    case Frame::Open:
        silence_.Start(SilenceLimitSeconds(frame.data));
        socket_->sendTextMessage(SocketIo::Encode({Frame::Connect}));
        break;
    case Frame::Ping:
        socket_->sendTextMessage(SocketIo::Encode({Frame::Pong}));
        break;
    case Frame::Connect:
        // Sent directly, since Emit refuses while open_ is false; that same refusal keeps every
        // other event behind the greeting.
        if (auto greeting = greeting_ ? greeting_() : std::nullopt)
            socket_->sendTextMessage(
                SocketIo::Encode({Frame::Event, greeting->name, std::move(greeting->data)}));
        open_ = true;
        openedAt_ = FrameLoop::Current().Time();
        dialling_.reset();
        arrived_.push_back({"open"});
        break;
    case Frame::Disconnect:
        Drop();
        break;
    case Frame::Event:
        // These two names are reserved for the client's own reports, so a server cannot feign
        // them.
        if (frame.event == "open" || frame.event == "close")
            break;
        if (const QString oversized = limits_ ? Json::Oversized(frame.data, *limits_) : QString();
            !oversized.isEmpty()) {
            Log::Warning(Format("Refused the event {0}: its {1}", frame.event.left(64), oversized));
            break;
        }
        // Every text that a server sends was written by some player.
        Json::CleanTexts(frame.data);
        arrived_.push_back({frame.event, std::move(frame.data)});
        break;
    case Frame::Pong:
    case Frame::Unused:
        break;
    }
}

void SocketIoClient::Drop() {
    silence_.Stop();
    dialling_.reset();
    // Disconnected first, so that the socket's end does not call Drop again; deleted later,
    // because one of its signals may be running now.
    socket_->disconnect(this);
    std::exchange(socket_, nullptr)->deleteLater();
    // "close" is reported only for a connection that was reported open.
    if (std::exchange(open_, false)) {
        arrived_.push_back({"close"});
        if (FrameLoop::Current().Time() - openedAt_ >= SoundConnectionSeconds)
            failures_ = 0;
    }
    // The delay is read before the count goes up: failed dials in a row wait 1, 2, 4, 8, 15 and
    // again 15 seconds, and after a connection of 40 seconds the wait is 1 again.
    After(RetryDelays[failures_], [this] { Dial(); });
    failures_ = std::min(failures_ + 1, int(std::size(RetryDelays)) - 1);
}

} // namespace fablewick
