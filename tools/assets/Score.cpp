/*
 * Reads a score line by line into notes with times in seconds. ParseScore handles the settings
 * itself and hands other lines to AddTrack, which lays out one track's steps and appends its notes
 * to the shared list. Settings act on what follows them: a tempo sets the beat for later lengths
 * and steps, and a once or loop line has to come before the first track. The first faulty track
 * ends the reading and is reported with its line number.
 */
#include "tools/assets/Score.h"

#include <QRegularExpression>

#include <cmath>

namespace fablewick::pack {
namespace {

constexpr double LongestScore = 120;

const Instrument Instruments[] = {
    {"harp", 0.004, 0.55, 0.7, {{{1, 1}, {2, 0.4}, {3, 0.16}, {4, 0.07}}}},
    {"pluck", 0.003, 0.16, 0.1, {{{1, 1}, {2, 0.55}, {3, 0.35}, {4, 0.2}, {5, 0.1}}}},
    {"bell", 0.002, 0.45, 0.6, {{{1, 1}, {2, 0.25}, {2.76, 0.14}, {5.4, 0.05}}}},
    {"wood", 0.001, 0.03, 0.05, {{{1, 1}, {2.4, 0.3}, {3.9, 0.15}}}},
    {"flute", 0.06, 0, 0.18, {{{1, 1}, {2, 0.2}, {3, 0.07}}}, 0, 0.004},
    {"horn", 0.05, 0, 0.15, {{{1, 1}, {2, 0.65}, {3, 0.38}, {4, 0.18}, {5, 0.07}}}, 0, 0.002},
    {"strings", 0.45, 0, 0.7, {{{1, 0.7}, {1.004, 0.5}, {1.997, 0.35}, {3.005, 0.18}, {4, 0.08}}}, 0, 0.002},
    {"bass", 0.012, 1.1, 0.2, {{{1, 1}, {2, 0.45}, {3, 0.15}}}},
    {"drum", 0.002, 0.11, 0.2, {{{1, 1}, {1.6, 0.3}}}, -4},
    {"chirp", 0.012, 0.05, 0.03, {{{1, 1}}}, 3.5, 0.01},
    {"wind", 1.2, 0, 1.2, {}, 0, 0, 0.5},
    {"rain", 0.8, 0, 0.8, {}, 0, 0, 1.4},
    {"swish", 0.06, 0.09, 0.1, {}, 2, 0, 0.9},
    {"tick", 0.001, 0.02, 0.03, {}, 0, 0, 1},
};

/// "A4" is 440.
std::optional<double> FrequencyOf(const QString& name) {
    static const QRegularExpression pattern("^([A-G])([#b]?)([0-7])$");
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const int accidental = int(match.captured(2) == "#") - int(match.captured(2) == "b");
    // The place of a letter in this string is its distance from C in semitones, so E is 4, F is 5
    // and A is 9. Bb3 becomes 10, one above A, and an octave down: 440 * 2^(-1 + 1/12), about 233.
    const auto semitone = QStringView(u"C D EF G A B").indexOf(match.captured(1)) + accidental;
    return 440 * std::exp2(match.captured(3).toInt() - 4 + double(semitone - 9) / 12);
}

/// "harp 0.5 0.25: C4 - . E4+G4": instrument, volume, beats a step, and the steps.
Status AddTrack(Score& score, const QStringList& head, const QStringList& steps, double beat) {
    const auto instrument =
        std::ranges::find(Instruments, head[0], [](const auto& i) { return QString(i.name); });
    if (instrument == std::end(Instruments))
        return Error{"unknown instrument " + head[0]};
    const double step = head.value(2).toDouble() * beat;
    // A missing beats word reads as 0 and fails here, which is also what makes head[1] exist
    // below. The condition is negated as a whole so that NaN fails too.
    if (!(step >= 0.001 && score.length > 0 && score.length <= LongestScore) || steps.isEmpty())
        return Error{"a track needs steps of some length, and the score's length before it"};

    // A loop repeats the steps until its length is filled: 8 seconds at half a second a step make
    // 16, so four written steps go round four times. Otherwise they are played once.
    const qsizetype count = score.loops ? std::lround(score.length / step) : steps.size();
    // Notes from here on belong to the last step and are what a "-" lengthens. After a "." there
    // are none, and a track that opens with "-" leaves the previous track's notes alone.
    std::size_t sounding = score.notes.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QString& word = steps[i % steps.size()];
        if (word == "-") {
            for (std::size_t held = sounding; held < score.notes.size(); ++held)
                score.notes[held].length += step;
            continue;
        }
        sounding = score.notes.size();
        if (word == ".")
            continue;
        for (const QString& name : word.split('+')) {
            const auto frequency = FrequencyOf(name);
            if (!frequency)
                return Error{"unknown note " + name};
            score.notes.push_back({instrument, double(i) * step, step, *frequency, head[1].toDouble()});
        }
    }
    return {};
}

} // namespace

Result<Score> ParseScore(const QString& text) {
    Score score;
    double beat = 1;
    int number = 0;
    for (const QString& line : text.split('\n')) {
        ++number;
        const QStringList head = line.section(':', 0, 0).split(' ', Qt::SkipEmptyParts);
        if (head.isEmpty() || head[0].startsWith('#'))
            continue;
        const double value = head.value(1).toDouble();
        if (head[0] == "tempo" && value > 0) {
            // At tempo 120 a beat is 0.5, and "once 16" after it is 8 seconds.
            beat = 60 / value;
        } else if (head[0] == "once" || head[0] == "loop") {
            score.loops = head[0] == "loop";
            score.length = value * beat;
        } else if (head[0] == "echo") {
            score.echo = value;
        } else if (head[0] == "peak") {
            score.peak = std::clamp(value, 0.0, 1.0);
        } else {
            const QStringList steps = line.section(':', 1).remove('|').split(' ', Qt::SkipEmptyParts);
            if (const Status added = AddTrack(score, head, steps, beat); !added)
                return Error{QString("line %1: %2").arg(number).arg(added.Message())};
        }
    }
    if (score.notes.empty())
        return Error{"the score has no notes"};
    return score;
}

} // namespace fablewick::pack
