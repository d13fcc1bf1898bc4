#pragma once

#include "platform/loop/Component.h"
#include "platform/media/Audio.h"
#include "story/model/BookLoadData.h"

namespace fablewick {

/// The two loops under a story: its music and the location's ambience. Each fades out and in on a change.
class BookAudio : public Component {
public:
    struct Clips {
        std::function<AudioClip(const QString& name)> music;
        std::function<AudioClip(const QString& locationAid)> ambience;
    };

    BookAudio(Audio& output, Clips clips);

    void ChangeMusic(EMusicType music);
    void ChangeLocationIdle(const QString& locationAid);
    void UpdateSoundStatesFromSettings(bool soundsEnabled, bool musicEnabled);

    /// Running fades wait as well.
    void PauseSoundsAndMusic();
    void ContinueSoundsAndMusic();
    /// Running fades end as well.
    void StopSoundsAndMusic();

    AudioSource LocationIdleAudioS;
    AudioSource MusicAudioS;
    /// The music asked for last.
    EMusicType CurrentMusic = EMusicType::Silence;

private:
    Routine SwitchMusic(EMusicType music);
    Routine SwitchLocationIdle(QString locationAid);
    /// `multiplier` is read at each step. Ends only while the book is not paused.
    Routine Fade(AudioSource& source, const float& multiplier, float from, float to, float perSecond);

    const Clips clips_;
    float HideSoundVolumeMultiplier = 1;
    float HideMusicVolumeMultiplier = 1;
    RoutineHandle ChangeMusicRoutine;
    bool paused_ = false;
};

} // namespace fablewick
