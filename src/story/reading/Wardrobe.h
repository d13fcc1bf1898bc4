#pragma once

#include "reader/model/Appearance.h"

#include <vector>

namespace fablewick {

struct Reading;

/// Shows the branches after a wardrobe command as outfits, and lets the story go on with the one accepted.
class Wardrobe {
public:
    explicit Wardrobe(Reading& reading) : R(reading) {}

    void BuildWardrobe();
    void Accept(int choiceN);
    /// Takes the wardrobe, if there is one, off the screen.
    void Dismiss();
    bool IsActive() const { return !BuildedWardrobe.empty(); }

private:
    void CloseWardrobe(int choiceN);

    Reading& R;
    std::vector<WardrobeEntry> BuildedWardrobe;
};

} // namespace fablewick
