#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace fablewick {

/// A WAV or Ogg sound. Cheap to copy; a default clip is silence.
struct AudioClip {
    QString name;
    QByteArray bytes;

    explicit operator bool() const { return !bytes.isEmpty(); }
};

/// The device's sound output. Without one the application runs silently.
class Audio : public QObject {
    Q_OBJECT

public:
    explicit Audio(bool enabled) : enabled_(enabled) {}

    /// The first call starts the media backend, which is slow: not before the first frame.
    bool HasOutput();

    /// While off, everything plays on unheard.
    void SetListening(bool listening);
    bool IsListening() const { return listening_; }

signals:
    void listeningChanged();

private:
    bool enabled_;
    bool listening_ = true;
    std::optional<bool> hasOutput_;
};

/// Plays one clip at a time.
class AudioSource {
public:
    explicit AudioSource(Audio& audio);
    ~AudioSource();

    /// Stops what was playing.
    void SetClip(AudioClip clip);
    void SetLooping(bool looping) { looping_ = looping; }
    /// From 0 to 1.
    void SetVolume(float volume);

    /// Starts the clip from its beginning.
    void Play();
    void Stop();
    void Pause();
    void Resume();

    const AudioClip& Clip() const { return clip_; }
    float Volume() const { return volume_; }
    bool IsPlaying() const { return state_ == State::Playing; }

private:
    enum class State { Stopped, Playing, Paused };
    struct Player;

    void CreatePlayer();
    void ApplyVolume();

    Audio& audio_;
    AudioClip clip_;
    float volume_ = 1;
    bool looping_ = false;
    State state_ = State::Stopped;
    std::unique_ptr<Player> player_;
};

} // namespace fablewick
