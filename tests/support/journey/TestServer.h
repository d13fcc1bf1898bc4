#pragma once

#include "localserver/LocalServer.h"
#include "tests/support/ScriptedWeb.h"
#include "tests/support/TestPorts.h"

namespace fablewick {

/// The real local server on free ports and the test clock, with a way to break it.
class TestServer : private Clock {
public:
    TestServer(const QString& dataFolder, const Clock& clock);

    /// Off, nothing answers on any port. Back on, the ports and the stored data are as before.
    void SetOnline(bool online);

    /// The arguments that point the application here.
    QStringList Arguments() const;
    server::LocalServer& Real() const { return *server_; }
    const server::ServerOptions& Options() const { return options_; }

    /// The application reaches the content server, time.php and the probe pages through this.
    ScriptedWeb web;
    /// And the chat stories' content host through this.
    ScriptedWeb chatWeb;
    /// How far the server's time is ahead of the device's.
    TimeSpan clockOffset;

private:
    DateTime UtcNow() const override { return clock_.UtcNow() + clockOffset; }
    TimeSpan UtcOffsetAt(DateTime utc) const override { return clock_.UtcOffsetAt(utc); }

    const Clock& clock_;
    server::ServerOptions options_;
    std::vector<TestPort> ports_;
    std::unique_ptr<server::LocalServer> server_;
};

} // namespace fablewick
