/*
 * Plays two looping sources, music and ambience, and changes what each plays by fading out,
 * swapping the clip and fading in. The changes run as routines over many frames, and `Fade` is
 * where they spend their time. They share `paused_`, which holds each fade where it is, and the
 * two multipliers, which let a settings change take effect in the middle of a fade.
 */
#include "story/reading/BookAudio.h"

#include "platform/loop/FrameLoop.h"
#include "story/model/MusicNames.h"

namespace fablewick {
namespace {

/// In full volumes a second.
constexpr float FadeRate = 4;
// From full volume, going silent takes one second; a change of piece fades out in a quarter of
// that.
constexpr float FadeRateToSilence = 1;

} // namespace

BookAudio::BookAudio(Audio& output, Clips clips)
    : LocationIdleAudioS(output), MusicAudioS(output), clips_(std::move(clips)) {
    LocationIdleAudioS.SetLooping(true);
    MusicAudioS.SetLooping(true);
}

// Names in `MusicClipNames` belong to the kinds from 1 up, so a kind equal to the array's size is
// still valid. A negative value becomes huge as `size_t` and so ends as silence.
void BookAudio::ChangeMusic(EMusicType music) {
    // A saved state may name a kind that does not exist.
    CurrentMusic = size_t(music) <= std::size(MusicClipNames) ? music : EMusicType::Silence;
    // The earlier change must end first, or two fades would set the same volume in turn.
    ChangeMusicRoutine.Stop();
    ChangeMusicRoutine = StartRoutine(SwitchMusic(CurrentMusic));
}

void BookAudio::ChangeLocationIdle(const QString& locationAid) {
    StartRoutine(SwitchLocationIdle(locationAid));
}

void BookAudio::UpdateSoundStatesFromSettings(bool soundsEnabled, bool musicEnabled) {
    // Muting is a factor of 0, not a stop: the loops run on. A fade under way sets the volume
    // again in its next step, with the new factor.
    HideMusicVolumeMultiplier = musicEnabled ? 1 : 0;
    HideSoundVolumeMultiplier = soundsEnabled ? 1 : 0;
    MusicAudioS.SetVolume(HideMusicVolumeMultiplier);
    LocationIdleAudioS.SetVolume(HideSoundVolumeMultiplier);
}

void BookAudio::PauseSoundsAndMusic() {
    paused_ = true;
    MusicAudioS.Pause();
    LocationIdleAudioS.Pause();
}

void BookAudio::ContinueSoundsAndMusic() {
    paused_ = false;
    MusicAudioS.Resume();
    LocationIdleAudioS.Resume();
}

// The routines end before the sources stop; otherwise a change under way could start a clip again
// afterwards. `CurrentMusic` keeps its value.
void BookAudio::StopSoundsAndMusic() {
    paused_ = false;
    StopAllRoutines();
    MusicAudioS.Stop();
    LocationIdleAudioS.Stop();
}

Routine BookAudio::SwitchMusic(EMusicType music) {
    const bool silence = music == EMusicType::Silence;
    // The fade starts from the volume as it is, so a change during a fade-in does not first jump
    // to full. When that volume is already 0, it ends at once unless paused.
    co_await Fade(MusicAudioS, HideMusicVolumeMultiplier, MusicAudioS.Volume(), 0,
                  silence ? FadeRateToSilence : FadeRate);
    if (silence) {
        MusicAudioS.Stop();
        co_return;
    }
    // Kind 1 takes the name at index 0. Silence has returned above, so it does not reach this
    // subtraction.
    MusicAudioS.SetClip(clips_.music(MusicClipNames[int(music) - 1]));
    MusicAudioS.Play();
    co_await Fade(MusicAudioS, HideMusicVolumeMultiplier, 0, 1, FadeRate);
}

Routine BookAudio::SwitchLocationIdle(QString locationAid) {
    co_await Fade(LocationIdleAudioS, HideSoundVolumeMultiplier, 1, 0, FadeRate);
    LocationIdleAudioS.SetClip(clips_.ambience(locationAid));
    // A location may have no ambience; then nothing is started.
    if (LocationIdleAudioS.Clip())
        LocationIdleAudioS.Play();
    co_await Fade(LocationIdleAudioS, HideSoundVolumeMultiplier, 0, 1, FadeRate);
}

Routine BookAudio::Fade(AudioSource& source, const float& multiplier, float from, float to, float perSecond) {
    // The pause is part of the condition so that a fade with nothing left to do waits too, and its
    // caller does not start a clip during a pause.
    for (float volume = from; volume != to || paused_;) {
        if (!paused_) {
            const float step = FrameLoop::Current().DeltaTime() * perSecond;
            // Cutting the step off at `to` lets the loop end on an exact match. At rate 4 with
            // frames of 0.1 s, a fade-in goes 0.4, 0.8, 1.
            volume = volume < to ? std::min(volume + step, to) : std::max(volume - step, to);
            source.SetVolume(volume * multiplier);
        }
        co_await NextFrame();
    }
}

} // namespace fablewick
