/*
 * Keeps the look of a book's offers as plain records, described to Boost so that generic code can
 * go through their fields by name. Colours stay four floats and turn into a QColor only where one
 * is asked for.
 */
#pragma once

#include "platform/json/Record.h"
#include "platform/media/Sprite.h"

#include <QColor>

#include <algorithm>

namespace fablewick {

/// Each part from 0 to 1.
struct BOfferColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    // QColor::fromRgbF expects parts from 0 to 1, so each is clamped first: a red of 1.2 becomes
    // 1. A colour left at its defaults is fully transparent.
    operator QColor() const {
        const auto unit = [](float part) { return std::clamp(part, 0.f, 1.f); };
        return QColor::fromRgbF(unit(r), unit(g), unit(b), unit(a));
    }
};
BOOST_DESCRIBE_STRUCT(BOfferColor, (), (r, g, b, a))

/// How a book's offers look: "O" in the reader's window, "S" on the promotion slider.
struct BOfferViewFile {
    bool VerdaneException = false;
    QString BackgroundSpritePrefix;
    QString BuyButtonSpritePrefix;
    QString SliderSpritePrefix;
    BOfferColor OMainTextColor;
    BOfferColor ODescTextColor;
    BOfferColor OTimerTextColor;
    BOfferColor OTimerOutlineColor;
    BOfferColor SMainTextColor;
    BOfferColor SDescTextColor;
    BOfferColor SDescOutlineColor;
    float FontSizeMultiplier = 0;
};
// A new field must be listed here too, or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(BOfferViewFile, (),
                      (VerdaneException, BackgroundSpritePrefix, BuyButtonSpritePrefix, SliderSpritePrefix,
                       OMainTextColor, ODescTextColor, OTimerTextColor, OTimerOutlineColor, SMainTextColor,
                       SDescTextColor, SDescOutlineColor, FontSizeMultiplier))

struct BOfferUISliderData {
    BOfferViewFile ViewJSON;
    Sprite SlideBckg;
    /// A font family.
    QString Font;
};

} // namespace fablewick
