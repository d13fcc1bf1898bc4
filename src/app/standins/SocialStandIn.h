#pragma once

#include "core/widgets/View.h"
#include "platform/loop/Component.h"
#include "platform/services/SocialNetworks.h"

namespace fablewick {

struct Platform;

/// Stands in for both social networks, the share sheet and their plug-in. A person signs in as one of two
/// test profiles, and joins the community by a switch on the sheet or by opening its page.
class SocialStandIn : public Component, SocialNetwork, ShareSheet, PluginChannel {
    Q_OBJECT

public:
    explicit SocialStandIn(Platform& platform);

    SocialServices Services() { return {*this, *this, *this, *this}; }

    Q_INVOKABLE void SignInAs(int profile);
    Q_INVOKABLE void SetMember(bool member);
    Q_INVOKABLE void Cancel() { EndLogIn(LogInEnd::Cancelled); }
    Q_INVOKABLE void Fail();
    Q_INVOKABLE void CopyShared();
    Q_INVOKABLE void CloseShareSheet() { shareSheet_.Hide(); }

private:
    bool IsInitialized() const override { return initialized_; }
    void Initialize(Callback<bool> onReady) override;
    void ActivateApp() override {}
    std::optional<Login> CurrentLogin() const override;
    void LogIn(const QStringList& permissions, Callback<LogInEnd> onEnd) override;
    void LogOut() override;
    void Request(const QString& path, Callback<Result<QByteArray>> onReply) override;
    void Share(const QString& title, const QString& text) override;
    void Listen(const QString&, Callback<QString> onMessage) override { onMessage_ = std::move(onMessage); }

    void EndLogIn(LogInEnd end);
    Result<QByteArray> Answer(const QString& path) const;
    void Remember() const;

    Platform& platform_;
    View signInSheet_{"SignInSheet", Layer::Phone, this};
    View shareSheet_{"ShareSheet", Layer::Phone, this};
    Callback<LogInEnd> onLogInEnd_;
    Callback<QString> onMessage_;
    bool initialized_ = false;
    /// -1 while nobody is signed in.
    int profile_ = -1;
    bool member_ = false;
};

} // namespace fablewick
