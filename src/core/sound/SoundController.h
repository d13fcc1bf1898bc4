#pragma once

#include "core/sound/SoundC.h"
#include "platform/loop/Component.h"
#include "platform/media/Audio.h"

namespace fablewick {

/// Plays the interface sounds, one at a time.
class SoundController : public Component {
public:
    static inline QPointer<SoundController> Instance;

    explicit SoundController(Audio& audio) : AudiosS(audio) {}

    void Init();
    void PlaySound(GameSoundE sound);
    /// Switched off, sounds still start, at no volume.
    void UpdateSoundStatesFromSettings(bool soundsEnabled) { AudiosS.SetVolume(soundsEnabled ? 1 : 0); }

    const AudioSource& Source() const { return AudiosS; }

private:
    std::vector<AudioClip> Clips;
    AudioSource AudiosS;
};

} // namespace fablewick
