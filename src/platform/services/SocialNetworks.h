#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Result.h"

#include <QStringList>

namespace fablewick {

/// A social network's client library. Every call answers once, on a later frame.
class SocialNetwork {
public:
    struct Login {
        std::int64_t userId = 0;
        QString email;
    };
    enum class LogInEnd { SignedIn, Cancelled, Failed };

    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Callback<bool> onReady) = 0;
    virtual void ActivateApp() = 0;

    virtual std::optional<Login> CurrentLogin() const = 0;
    virtual void LogIn(const QStringList& permissions, Callback<LogInEnd> onEnd) = 0;
    virtual void LogOut() = 0;
    /// A call of the network's API, by its path and query. The reply is JSON.
    virtual void Request(const QString& path, Callback<Result<QByteArray>> onReply) = 0;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(const QString& title, const QString& text) = 0;
};

/// The messages of the native plug-in: a tag, "|" and a JSON body, addressed to a receiver's name.
class PluginChannel {
public:
    virtual ~PluginChannel() = default;

    virtual void Listen(const QString& receiverName, Callback<QString> onMessage) = 0;
};

struct SocialServices {
    SocialNetwork& vk;
    SocialNetwork& facebook;
    ShareSheet& shareSheet;
    PluginChannel& plugin;
};

} // namespace fablewick
