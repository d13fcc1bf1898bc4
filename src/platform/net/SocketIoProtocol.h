#pragma once

#include "platform/json/Json.h"

/// The frames of socket.io's default namespace, over Engine.IO revision 4 on a WebSocket.
namespace fablewick::SocketIo {

struct Frame {
    enum Kind {
        Open, ///< The server's first frame, with its ping interval.
        Ping,
        Pong,
        Connect,    ///< Joins the namespace, and confirms that.
        Disconnect, ///< Leaves it, is refused by it, or ends the connection.
        Event,
        Unused, ///< Well formed, but nothing that we speak.
    };

    Kind kind = Unused;
    QString event;
    /// An event's first argument, or the object of Open and Connect; null when there is none.
    Json::Value data;
};

Result<Frame> Decode(const QString& text);
QString Encode(const Frame& frame);

} // namespace fablewick::SocketIo
