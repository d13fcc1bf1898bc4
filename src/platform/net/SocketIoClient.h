#pragma once

#include "platform/json/FieldLimits.h"
#include "platform/loop/Component.h"
#include "platform/loop/RunningTimer.h"

#include <QUrl>

class QWebSocket;

namespace fablewick {

namespace SocketIo {
struct Frame;
}

/// One socket.io connection that keeps itself up, reconnecting with a growing delay.
/// Handlers run from the frame loop, in the order in which the events arrived.
class SocketIoClient : public Component {
public:
    using Handler = Callback<const Json::Value&>;
    struct Event {
        QString name;
        Json::Value data;
    };

    /// The address is ws:// or wss:// with host and port. A connection that is not up after
    /// `patienceSeconds` is tried anew.
    SocketIoClient(const QUrl& server, double patienceSeconds);
    ~SocketIoClient() override;

    /// Beside the server's events there are "open" and "close", for each connection that comes and goes.
    void On(const QString& event, Handler handler);

    /// An event with a field beyond them is refused before any handler sees it, and logged.
    void SetFieldLimits(Json::FieldLimits limits) { limits_ = limits; }

    /// The event, if any, that each new connection sends before any other, asked afresh each time: such
    /// as one that shows the server who the client is before whatever was waiting for the connection.
    using Greeting = std::function<std::optional<Event>()>;
    void SetGreeting(Greeting greeting) { greeting_ = std::move(greeting); }

    void Connect();
    bool IsOpen() const { return open_; }

    /// False when there is no open connection to hand it to: nothing is queued. A null argument is none.
    bool Emit(const QString& event, Json::Value data = {});

private:
    void Update(float) override;
    void Dial();
    void Receive(const QString& text);
    void Handle(SocketIo::Frame frame);
    void Drop();

    QUrl address_;
    double patienceSeconds_;
    std::multimap<QString, Handler> handlers_;
    std::vector<Event> arrived_;
    std::optional<Json::FieldLimits> limits_;
    Greeting greeting_;

    QWebSocket* socket_ = nullptr;
    /// On the running clock, like the server's pings on its own.
    RunningTimer silence_{[this] { Drop(); }};
    std::shared_ptr<void> dialling_;
    bool started_ = false;
    bool open_ = false;
    int failures_ = 0;
    /// In frame time, when the current connection opened.
    double openedAt_ = 0;
};

} // namespace fablewick
