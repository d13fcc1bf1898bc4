#pragma once

#include "platform/loop/Component.h"
#include "platform/services/Cloud.h"

namespace fablewick {

struct Platform;

/// Stands in for both phones' clouds with a folder (the setting "cloud.folder").
/// Two data folders that name the same one are an old and a new phone of one player.
class CloudFolder : public Component, public SavedGames, public CloudKeyValues {
public:
    explicit CloudFolder(const Platform& platform);

    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(Callback<bool> onAnswer) override;
    void Open(const QString& name, Callback<Result<Game>> onOpened) override;
    void Read(const Game& game, Callback<Result<QByteArray>> onRead) override;
    void Commit(const Game& game, const QByteArray& bytes, Callback<Status> onCommitted) override;
    void Delete(const Game& game) override;

    void SetString(const QString& key, const QByteArray& utf8) override;
    QByteArray GetString(const QString& key) const override;

private:
    QString PathOf(const Game& game, const char* suffix) const;

    QString folder_;
    bool canSignIn_;
    bool signedIn_ = false;
};

} // namespace fablewick
