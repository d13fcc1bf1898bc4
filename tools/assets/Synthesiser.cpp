/*
 * Renders a parsed score into one buffer of samples and writes that as a WAV file. Play adds each
 * note on top of what is there, AddEcho then works on the sum, and a score that does not loop is
 * faded after the echo, so that the echo's tail fades with it. ToWav scales last, by the loudest
 * sample, so the levels until then have no fixed limit.
 */
#include "tools/assets/Synthesiser.h"

#include "tools/assets/Score.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace fablewick::pack {
namespace {

constexpr int Rate = 22050;
constexpr double Turn = 2 * std::numbers::pi;

using Samples = std::vector<double>;

/// White noise through a state-variable band-pass filter.
class NoiseBand {
public:
    explicit NoiseBand(unsigned seed) : random_(seed) {}

    double Next(double frequency, double width) {
        // The cap keeps the filter's feedback stable. It is reached at about 2983 Hz, and higher
        // pitches get the same band.
        const double tuning = std::min(0.85, Turn * frequency / Rate);
        const double white = 2.0 * double(random_()) / double(random_.max()) - 1;
        low_ += tuning * band_;
        band_ += tuning * (white - low_ - width * band_);
        return band_ / std::sqrt(tuning);
    }

private:
    std::minstd_rand random_;
    double low_ = 0;
    double band_ = 0;
};

void Play(const Note& note, bool loops, Samples& out) {
    const Instrument& instrument = *note.instrument;
    const auto first = std::size_t(note.start * Rate);
    const auto count = std::size_t((note.length + instrument.release) * Rate);
    // The seed comes from the note's start and pitch, so the same score gives the same noise.
    NoiseBand noise(unsigned(first + note.frequency));
    double phase = 0;
    // In a loop the index runs past the end and the modulo below brings it round: with 44100
    // samples, 44110 lands on 10. Otherwise the note is cut at the end.
    for (std::size_t i = 0; i < count && (loops || first + i < out.size()); ++i) {
        const double time = double(i) / Rate;
        const double frequency = note.frequency * std::exp2(instrument.glide * time) *
                                 (1 + instrument.vibrato * std::sin(Turn * 5 * time));
        const double fall = instrument.decay > 0 ? std::exp(-time / instrument.decay) : 1;
        phase += Turn * frequency / Rate;

        double sample = instrument.noiseWidth > 0 ? noise.Next(frequency, instrument.noiseWidth) : 0;
        for (const auto& [ratio, level] : instrument.partials) {
            // Overtones die away sooner, and those above half the rate would fold back.
            if (level > 0 && ratio * frequency < Rate / 2.0)
                sample += level * (ratio > 1.5 ? fall : 1) * std::sin(phase * ratio);
        }
        // The lowest of the ramps wins. A harp note half a second long is at a half after 0.002
        // seconds of its 0.004 attack, and again at 0.85, midway through its 0.7 release.
        const double gate =
            std::min({1.0, time / instrument.attack, 1 - (time - note.length) / instrument.release});
        // The root keeps the loudness level where one band of noise fades into the next.
        const double envelope = instrument.noiseWidth > 0 ? std::sqrt(std::max(gate, 0.0)) : gate;
        out[(first + i) % out.size()] += sample * envelope * fall * note.volume;
    }
}

/// A room of damped comb filters. A loop goes through twice, so that its beginning has the end's echo.
void AddEcho(Samples& samples, double amount, bool loops) {
    // The combs all hear this copy, so that none echoes another's output.
    const Samples dry = samples;
    for (const std::size_t delay : {1117, 1423, 1787, 2203, 2749}) {
        Samples line(delay);
        double damped = 0;
        const std::size_t heardFrom = loops ? dry.size() : 0;
        for (std::size_t i = 0; i < heardFrom + dry.size(); ++i) {
            // Holds what was written one delay ago, so it is heard before it is overwritten. The
            // feedback of 0.7 is below 1, which lets the echo die away.
            double& cell = line[i % delay];
            if (i >= heardFrom)
                samples[i - heardFrom] += cell * amount / 3;
            damped += (cell - damped) * 0.5;
            cell = dry[i % dry.size()] + damped * 0.7;
        }
    }
}

void FadeOut(Samples& samples) {
    const std::size_t count = samples.size() / 4;
    for (std::size_t i = 0; i < count; ++i)
        samples[samples.size() - 1 - i] *= double(i) / double(count);
}

QByteArray ToWav(const Samples& samples, double peak) {
    double loudest = 1e-9;
    for (const double sample : samples)
        loudest = std::max(loudest, std::abs(sample));

    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto size = quint32(samples.size() * 2);
    out.writeRawData("RIFF", 4);
    out << size + 36;
    out.writeRawData("WAVEfmt ", 8);
    // The format's size, PCM, one channel, samples and bytes a second, bytes and bits a sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(Rate) << quint32(Rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << size;
    // The loudest sample becomes peak * 32767, which is 16383 at a peak of 0.5. ParseScore keeps
    // peak within 0 and 1, so it fits in 16 bits.
    for (const double sample : samples)
        out << qint16(sample / loudest * peak * 32767);
    return wav;
}

} // namespace

Result<QByteArray> Synthesise(const QString& text) {
    const auto score = ParseScore(text);
    if (!score)
        return score.Failure();
    Samples samples(std::size_t(std::ceil(score->length * Rate)));
    for (const Note& note : score->notes)
        Play(note, score->loops, samples);
    if (score->echo > 0)
        AddEcho(samples, score->echo, score->loops);
    if (!score->loops)
        FadeOut(samples);
    return ToWav(samples, score->peak);
}

} // namespace fablewick::pack
