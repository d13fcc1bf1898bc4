/*
 * Drives the music and ambience sources of one BookAudio through requests, settings and pauses,
 * and checks clip, volume and playing state after set stretches of frame time. The clips come from
 * a stub, so a clip's name alone tells which request won. Nothing advances between calls except
 * through Wait, so the moment of each check matters.
 */
#include "story/reading/BookAudio.h"

#include "platform/loop/FrameLoop.h"
#include "tests/support/Frames.h"
#include "tests/support/Testing.h"

namespace fablewick {
namespace {

AudioClip ClipNamed(const QString& name) {
    return {name, name.toUtf8()};
}

class BookSounds : public testing::Test, public Frames {
protected:
    // Declared first, so it is built before the audio and outlives it; Wait ticks whichever loop
    // is current.
    FrameLoop loop;
    Audio output{false};
    BookAudio audio{output, {ClipNamed, ClipNamed}};
    AudioSource& music = audio.MusicAudioS;
    AudioSource& ambience = audio.LocationIdleAudioS;
};

TEST_F(BookSounds, FadeQuicklyBetweenClipsAndSlowlyToSilence) {
    audio.ChangeMusic(EMusicType::Fear);
    audio.ChangeLocationIdle("wood");
    Wait(0.1);
    audio.ChangeLocationIdle("shore");
    EXPECT_FALSE(music.IsPlaying());
    Wait(0.6);
    EXPECT_EQ(music.Clip().name, "fear");
    EXPECT_EQ(ambience.Clip().name, "shore");
    // A product of 1 needs both fades to be over.
    EXPECT_EQ(music.Volume() * ambience.Volume(), 1);

    audio.ChangeMusic(EMusicType::Silence);
    audio.ChangeLocationIdle("");
    Wait(0.5);
    // Half the volume left after 0.5 s means a fade of about one second, which the further 0.6 s
    // completes.
    EXPECT_NEAR(music.Volume(), 0.5, 0.05);
    Wait(0.6);
    EXPECT_FALSE(music.IsPlaying() || ambience.IsPlaying());
}

TEST_F(BookSounds, StaySilentWhenSwitchedOff) {
    audio.UpdateSoundStatesFromSettings(true, false);
    audio.ChangeMusic(EMusicType::Drama);
    EXPECT_EQ(music.Clip().name, "drama");
    Wait(1);
    EXPECT_EQ(music.Volume(), 0);
    EXPECT_EQ(ambience.Volume(), 1);
}

TEST_F(BookSounds, StartNothingWhileTheBookIsPausedOrStopped) {
    const auto change = [this] {
        audio.ChangeMusic(EMusicType::Battle);
        audio.ChangeLocationIdle("field");
        // Short enough that the pause or stop that follows lands while the change is still under
        // way.
        Wait(0.1);
    };
    change();
    audio.PauseSoundsAndMusic();
    Wait(1);
    EXPECT_FALSE(music.IsPlaying() || ambience.IsPlaying());
    audio.ContinueSoundsAndMusic();
    Wait(1);
    EXPECT_TRUE(music.IsPlaying() && ambience.IsPlaying());

    change();
    audio.StopSoundsAndMusic();
    Wait(1);
    EXPECT_FALSE(music.IsPlaying() || ambience.IsPlaying());
}

} // namespace
} // namespace fablewick
