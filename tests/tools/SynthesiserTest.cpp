/*
 * Plays short scores through Synthesise and inspects the decoded samples for pitch, length,
 * loudness and a smooth loop, then checks the messages for scores that it refuses.
 */
#include "tools/assets/Synthesiser.h"

#include "tests/support/Testing.h"

#include <QtEndian>

namespace fablewick::pack {
namespace {

constexpr int Rate = 22050;

std::vector<int> Play(const QString& score) {
    const QByteArray wav = *Synthesise(score);
    std::vector<int> samples;
    // The samples start after a 44-byte WAV header and take two little-endian bytes each.
    for (qsizetype at = 44; at < wav.size(); at += 2)
        samples.push_back(qFromLittleEndian<qint16>(wav.data() + at));
    return samples;
}

TEST(Synthesiser, PlaysANoteAtItsPitchLengthAndLoudness) {
    // Two beats at 120 a minute last one second, hence Rate samples. A4 is 440 Hz, so the wave
    // rises through zero about 440 times, and a peak of 0.5 is half of 32767.
    const auto samples = Play("tempo 120\nonce 2\npeak 0.5\nflute 1 1: A4 -");
    ASSERT_EQ(samples.size(), std::size_t(Rate));
    int waves = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        waves += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(waves, 440, 3);
    EXPECT_NEAR(std::ranges::max(samples), 16383, 200);
    EXPECT_EQ(samples.back(), 0);
}

TEST(Synthesiser, ALoopRingsOnIntoItsBeginningWithoutAClick) {
    const auto samples = Play("loop 1\necho 0.5\nbass 1 0.5: . C2");
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 1000), 2000);
    // In a loop the last sample is followed by the first, so a large step between them would be
    // heard as a click.
    EXPECT_NEAR(samples.back(), samples.front(), 600);
}

TEST(Synthesiser, RefusesWhatItCannotPlay) {
    const std::pair<const char*, const char*> cases[] = {
        {"once 1\nkazoo 1 1: A4", "line 2: unknown instrument kazoo"},
        {"once 1\nharp 1 1: H4", "line 2: unknown note H4"},
        {"loop 4\nharp 1 0: A4", "line 2: a track needs"},
        {"harp 1 1: A4", "line 1: a track needs"},
        {"", "no notes"},
    };
    for (const auto& [score, fault] : cases)
        EXPECT_THAT(Synthesise(score).Message(), HasText(fault));
}

} // namespace
} // namespace fablewick::pack
