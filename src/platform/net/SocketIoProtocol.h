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
/// An event whose argument is JSON text already written, or none when it is empty: a large argument is
/// then never built as a tree first.
QString EncodeEvent(const QString& event, QByteArrayView data);

} // namespace fablewick::SocketIo
