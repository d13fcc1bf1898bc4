#pragma once

#include "platform/base/Result.h"

#include <array>
#include <vector>

namespace fablewick::pack {

/// Times are in seconds.
struct Instrument {
    struct Partial {
        double ratio = 0;
        double level = 0;
    };

    const char* name;
    double attack;
    double decay; ///< In which the note falls to a third; 0 sustains it.
    double release;
    std::array<Partial, 5> partials;
    double glide = 0;      ///< Octaves a second.
    double vibrato = 0;    ///< As a share of the frequency.
    double noiseWidth = 0; ///< Above 0, the note is a band of noise around its pitch.
};

struct Note {
    const Instrument* instrument;
    double start;
    double length;
    double frequency;
    double volume;
};

struct Score {
    std::vector<Note> notes;
    double length = 0;
    bool loops = false; ///< What rings past the end is heard at the beginning.
    double echo = 0;
    double peak = 0.5;
};

Result<Score> ParseScore(const QString& text);

} // namespace fablewick::pack
