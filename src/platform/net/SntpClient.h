#pragma once

#include "platform/net/TimeServerClient.h"
#include <QByteArray>
#include <optional>

namespace fablewick {

/// Asks time servers by SNTP (RFC 4330), over UDP.
class SntpClient final : public QObject, public TimeServerClient {
public:
    /// A server that stays silent for that long counts as unreachable.
    explicit SntpClient(double limitSeconds) : limitSeconds_(limitSeconds) {}

    void Ask(const QObject* owner, const QString& server, Callback<double> onReply) override;

    /// A server sends the nonce back, which tells its reply from a stray or forged packet.
    static QByteArray Request(quint64 nonce);
    /// Nothing for a packet that does not answer that request; NoReply when the server declines.
    static std::optional<double> ReadReply(const QByteArray& packet, quint64 nonce);

private:
    double limitSeconds_;
};

} // namespace fablewick
