/*
 * Keeps a source's play state apart from the Qt player that makes it heard, so that its calls also
 * work without a device. The first Play that has a clip and finds an output makes the player;
 * until then the other calls only change stored fields. The listening switch reaches an existing
 * player by signal and alters its volume, not its state.
 */
#include "platform/media/Audio.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>

#include <algorithm>

namespace fablewick {

bool Audio::HasOutput() {
    // With sound disabled the device is not asked for at all. Either answer is kept for later
    // calls.
    if (!hasOutput_)
        hasOutput_ = enabled_ && !QMediaDevices::defaultAudioOutput().isNull();
    return *hasOutput_;
}

void Audio::SetListening(bool listening) {
    listening_ = listening;
    emit listeningChanged();
}

// Members are destroyed in reverse order, so the media player goes before the output and the
// buffer that it uses.
struct AudioSource::Player {
    QBuffer stream;
    QAudioOutput output;
    QMediaPlayer media;
};

AudioSource::AudioSource(Audio& audio) : audio_(audio) {}

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClip clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::Play() {
    Stop();
    if (!clip_)
        return;
    // Set before the output check, so that IsPlaying is true after Play even where nothing can be
    // heard.
    state_ = State::Playing;
    if (!audio_.HasOutput())
        return;
    if (!player_)
        CreatePlayer();

    // The player lets go of the buffer first, and the buffer is closed, since an open QBuffer
    // takes no new data.
    player_->media.setSourceDevice(nullptr);
    player_->stream.close();
    player_->stream.setData(clip_.bytes);
    player_->stream.open(QIODevice::ReadOnly);
    player_->media.setSourceDevice(&player_->stream);
    player_->media.setLoops(looping_ ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    player_->media.play();
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    if (player_)
        player_->media.stop();
}

void AudioSource::Pause() {
    if (state_ != State::Playing)
        return;
    state_ = State::Paused;
    if (player_)
        player_->media.pause();
}

void AudioSource::Resume() {
    if (state_ != State::Paused)
        return;
    state_ = State::Playing;
    if (player_)
        player_->media.play();
}

void AudioSource::CreatePlayer() {
    player_ = std::make_unique<Player>();
    player_->media.setAudioOutput(&player_->output);
    ApplyVolume();
    // With the media object as context, the connection ends together with the player.
    QObject::connect(&audio_, &Audio::listeningChanged, &player_->media, [this] { ApplyVolume(); });
    QObject::connect(&player_->media, &QMediaPlayer::mediaStatusChanged, [this](auto status) {
        if (status == QMediaPlayer::EndOfMedia && !looping_)
            state_ = State::Stopped;
    });
}

void AudioSource::ApplyVolume() {
    if (player_)
        player_->output.setVolume(audio_.IsListening() ? volume_ : 0);
}

} // namespace fablewick
