#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Result.h"
#include "platform/loop/DateTime.h"

namespace fablewick {

/// Android's saved games. Every call answers once, on a later frame.
class SavedGames {
public:
    struct Game {
        QString name;
        QString description;
        TimeSpan playedTime;
    };

    virtual ~SavedGames() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(Callback<bool> onAnswer) = 0;

    /// Opens or creates a game; of conflicting copies the one played longest is kept.
    virtual void Open(const QString& name, Callback<Result<Game>> onOpened) = 0;
    /// A game that was never committed reads as no bytes.
    virtual void Read(const Game& game, Callback<Result<QByteArray>> onRead) = 0;
    virtual void Commit(const Game& game, const QByteArray& bytes, Callback<Status> onCommitted) = 0;
    virtual void Delete(const Game& game) = 0;
};

/// iOS's cloud key-value store. The caller keeps the device's own copy in the preferences.
class CloudKeyValues {
public:
    virtual ~CloudKeyValues() = default;

    virtual void SetString(const QString& key, const QByteArray& utf8) = 0;
    /// Empty when the cloud holds nothing under the key.
    virtual QByteArray GetString(const QString& key) const = 0;
};

} // namespace fablewick
