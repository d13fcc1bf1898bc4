/*
 * Keeps saved games and key-values as files in two subfolders of one folder. SignIn, Open, Read
 * and Commit answer through After, while Delete and the key-value calls do their work at once.
 * Read, Commit and Delete all take their paths from PathOf, so they agree on the names.
 */
#include "app/standins/CloudFolder.h"

#include "platform/Platform.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/storage/Files.h"

#include <QFile>

namespace fablewick {

CloudFolder::CloudFolder(const Platform& platform)
    : folder_(platform.settings.Text("cloud.folder")),
      canSignIn_(platform.settings.Flag("cloud.available") &&
                 platform.device.Platform() == PlatformKind::Android) {
    if (folder_.isEmpty())
        folder_ = platform.dataFolder->PathOf("cloud");
}

void CloudFolder::SignIn(Callback<bool> onAnswer) {
    After(0, [this, onAnswer] { onAnswer(signedIn_ = canSignIn_); });
}

void CloudFolder::Open(const QString& name, Callback<Result<Game>> onOpened) {
    After(0, [name, onOpened] { onOpened(Game{name}); });
}

void CloudFolder::Read(const Game& game, Callback<Result<QByteArray>> onRead) {
    // The path is worked out now, because game may be gone when the call runs. A game without a
    // file reads as empty bytes, not as an error.
    After(0, [path = PathOf(game, ".json"), onRead] {
        onRead(QFile::exists(path) ? ReadFile(path) : QByteArray());
    });
}

void CloudFolder::Commit(const Game& game, const QByteArray& bytes, Callback<Status> onCommitted) {
    After(0, [=, this] {
        const Json::Object about{{"description", Json::FromText(game.description)},
                                 {"playedSeconds", game.playedTime.TotalSeconds()}};
        // The description is written only if the bytes were stored, and the caller gets the status
        // of the first write that failed.
        const Status written = WritePrivateFile(PathOf(game, ".json"), bytes);
        onCommitted(written ? WritePrivateFile(PathOf(game, ".about.json"), Json::Write(about)) : written);
    });
}

void CloudFolder::Delete(const Game& game) {
    QFile::remove(PathOf(game, ".json"));
    QFile::remove(PathOf(game, ".about.json"));
}

void CloudFolder::SetString(const QString& key, const QByteArray& utf8) {
    if (const Status written = WritePrivateFile(folder_ + "/key-values/" + key, utf8); !written)
        Log::Warning("The cloud key-value store took nothing: " + written.Message());
}

// A missing key and an unreadable file both give empty bytes.
QByteArray CloudFolder::GetString(const QString& key) const {
    return ReadFile(folder_ + "/key-values/" + key).ValueOr({});
}

QString CloudFolder::PathOf(const Game& game, const char* suffix) const {
    return folder_ + "/saved-games/" + game.name + suffix;
}

} // namespace fablewick
