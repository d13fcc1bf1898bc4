#pragma once

#include <QtGlobal>

#include <algorithm>
#include <numeric>
#include <vector>

namespace fablewick {

/// The seeds of a test that usually makes that many rounds. FABLEWICK_FAULTS=50 makes fifty times as many,
/// and FABLEWICK_FAULTS_SEED says which comes first, to go straight to one that failed.
inline std::vector<int> Seeds(int usualRounds) {
    const int first = qEnvironmentVariableIntValue("FABLEWICK_FAULTS_SEED");
    std::vector<int> seeds(usualRounds * std::max(qEnvironmentVariableIntValue("FABLEWICK_FAULTS"), 1));
    std::iota(seeds.begin(), seeds.end(), first);
    return seeds;
}

} // namespace fablewick
