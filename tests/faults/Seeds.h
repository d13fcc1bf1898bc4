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
    const int rounds = usualRounds * std::max(qEnvironmentVariableIntValue("FABLEWICK_FAULTS"), 1);
    std::vector<int> seeds(rounds);
    std::iota(seeds.begin(), seeds.end(), first);
    return seeds;
}

/// Whether a test that tries things in turn should try all of them, as when FABLEWICK_FAULTS is over 1.
inline bool TriesEverything() {
    return qEnvironmentVariableIntValue("FABLEWICK_FAULTS") > 1;
}

/// Every n-th of them, starting at the turn'th, unless it should try all.
template <class List>
auto InTurn(const List& list, int turn, int every) {
    std::vector<typename List::value_type> chosen;
    for (int i = 0; i < int(std::size(list)); ++i) {
        if (TriesEverything() || (i + turn) % every == 0)
            chosen.push_back(list[i]);
    }
    return chosen;
}

} // namespace fablewick
