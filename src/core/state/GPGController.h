#pragma once

#include "platform/loop/Component.h"
#include "platform/services/Cloud.h"

namespace fablewick {

class Clock;

/// Keeps a copy of the saved state in Android's saved games.
class GPGController : public Component {
public:
    GPGController(SavedGames& games, const Clock& clock) : games_(games), clock_(clock) {}

    /// Signs in, and offers the handler the copy that the cloud holds. The handler runs the action that it
    /// is given once it has adopted or refused that copy: until then nothing is uploaded over it.
    void Initialize(Callback<QByteArray, Action> onCloudSaveLoaded);

    bool Authenticated() const { return games_.IsSignedIn(); }
    bool Authenticating() const { return mAuthenticating; }
    void Authenticate();

    /// Reads the cloud's copy for the handler, unless a reading is already on its way.
    void LoadFromCloud();
    void SaveToCloud(const QByteArray& document, TimeSpan playedTime);
    void ClearCloud();

private:
    void SavedGameLoaded(const Result<QByteArray>& bytes);
    void Commit(SavedGames::Game game);

    SavedGames& games_;
    const Clock& clock_;
    bool mAuthenticating = false;
    /// From reading the cloud's copy until the handler has settled it, or the reading has failed.
    bool comparing_ = false;
    bool comparisonSettled_ = false;
    QByteArray DataToSave;
    TimeSpan PlayedTime;
    Callback<QByteArray, Action> CloudSaveLoadedHandler;
};

} // namespace fablewick
