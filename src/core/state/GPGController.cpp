/*
 * Signs in, reads the cloud's copy for the handler and uploads newer states. The service answers
 * later, so flags carry the progress: one keeps a second reading from starting, the other opens
 * the way for uploads once the handler has settled the first copy, and stays set from then on. The
 * document to upload waits in a member until the saved game is open, and committing it empties
 * that member.
 */
#include "core/state/GPGController.h"

#include "core/log/OwnDebug.h"
#include "platform/loop/Clock.h"

namespace fablewick {
namespace {

constexpr auto SavedGameFilename = "regularsave";

using Game = SavedGames::Game;

} // namespace

void GPGController::Initialize(Callback<QByteArray, Action> onCloudSaveLoaded) {
    // Set before signing in, because a successful sign-in leads straight to the reading that calls
    // it.
    CloudSaveLoadedHandler = std::move(onCloudSaveLoaded);
    DataToSave.clear();
    PlayedTime = {};
    Authenticate();
}

void GPGController::Authenticate() {
    if (Authenticated() || mAuthenticating)
        return OwnDebug::LogWarning("GPG: Ignoring repeated call to Authenticate().");
    mAuthenticating = true;
    games_.SignIn(Bind(this, [this](bool signedIn) {
        mAuthenticating = false;
        if (!signedIn)
            return OwnDebug::LogWarning("GPG: Failed to sign in with Google Play Games.");
        OwnDebug::Log("GPG: Login successful!");
        LoadFromCloud();
    }));
}

void GPGController::LoadFromCloud() {
    if (std::exchange(comparing_, true))
        return;
    OwnDebug::Log("GPG: Loading game progress from the cloud.");
    games_.Open(SavedGameFilename, Bind(this, [this](const Result<Game>& game) {
                    if (!game) {
                        // Each failed step must clear this flag, or no later save could start the
                        // reading again.
                        comparing_ = false;
                        return OwnDebug::LogWarning("GPG: Error opening game: " + game.Message());
                    }
                    games_.Read(*game, Bind(this, [this](const Result<QByteArray>& bytes) {
                        SavedGameLoaded(bytes);
                    }));
                }));
}

void GPGController::SavedGameLoaded(const Result<QByteArray>& bytes) {
    if (!bytes) {
        comparing_ = false;
        return OwnDebug::LogWarning("GPG: Error reading game: " + bytes.Message());
    }
    OwnDebug::Log("GPG: SaveGameLoaded, success=Success");
    // The handler must run the action it receives. Until it does, the comparison counts as
    // running, further readings return at once and SaveToCloud uploads nothing.
    Run(CloudSaveLoadedHandler, *bytes, Action(Bind(this, [this] {
            comparing_ = false;
            comparisonSettled_ = true;
        })));
}

void GPGController::SaveToCloud(const QByteArray& document, TimeSpan playedTime) {
    // Stored before any check, so the newest state replaces an older one that is still waiting.
    DataToSave = document;
    PlayedTime = playedTime;
    if (!Authenticated())
        return;
    // A fresh install must not overwrite the only backup before it has been read. When that reading failed,
    // this save tries it again, and a later one uploads.
    if (!comparisonSettled_)
        return LoadFromCloud();
    OwnDebug::Log("GPG: Saving progress to the cloud...");
    // Two saves may both be opening the game. The first answer then commits the newer document and
    // empties the members; the second finds nothing left and does not commit an empty state.
    games_.Open(SavedGameFilename, Bind(this, [this](const Result<Game>& game) {
                    if (!game)
                        OwnDebug::LogWarning("GPG: Error opening game: " + game.Message());
                    else if (!DataToSave.isEmpty() && PlayedTime != TimeSpan{})
                        Commit(*game);
                }));
}

void GPGController::Commit(Game game) {
    game.playedTime = std::exchange(PlayedTime, {});
    game.description = "GPG: Saved Game at " + clock_.LocalNow().ToString("yyyy-MM-dd HH:mm:ss");
    // The description is copied into the callback because the game is local to this method. The
    // callback touches no member, so it needs no Bind.
    games_.Commit(game, std::exchange(DataToSave, {}),
                  [description = game.description](const Status& status) {
                      if (status)
                          OwnDebug::Log("GPG: Game " + description + " written");
                      else
                          OwnDebug::LogWarning("GPG: Error saving game: " + status.Message());
                  });
}

void GPGController::ClearCloud() {
    if (!Authenticated())
        return;
    // Deleting needs an opened game, so this takes the same first step as reading and saving.
    games_.Open(SavedGameFilename, Bind(this, [this](const Result<Game>& game) {
                    if (game)
                        games_.Delete(*game);
                }));
}

} // namespace fablewick
