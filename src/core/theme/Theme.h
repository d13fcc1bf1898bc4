/*
 * Holds the application's colours, fonts, type sizes and spacing as constants, and offers each to
 * templates as a CONSTANT property. C++ code reads the static members directly, as the slot table
 * in ThemeController.cpp does. That table pairs these colours into a light and a dark theme, so
 * switching themes changes no value here. A new value needs both a member and a Q_PROPERTY line
 * before templates can read it.
 */
#pragma once

#include "platform/media/Fonts.h"

#include <QColor>
#include <QObject>

namespace fablewick {

/// The look of the whole application: a storybook at dusk. Templates read it as the singleton Theme.
class Theme : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor night MEMBER night CONSTANT)
    Q_PROPERTY(QColor plum MEMBER plum CONSTANT)
    Q_PROPERTY(QColor plumLight MEMBER plumLight CONSTANT)
    Q_PROPERTY(QColor dusk MEMBER dusk CONSTANT)
    Q_PROPERTY(QColor parchment MEMBER parchment CONSTANT)
    Q_PROPERTY(QColor parchmentDeep MEMBER parchmentDeep CONSTANT)
    Q_PROPERTY(QColor paper MEMBER paper CONSTANT)
    Q_PROPERTY(QColor gold MEMBER gold CONSTANT)
    Q_PROPERTY(QColor goldDeep MEMBER goldDeep CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor textMuted MEMBER textMuted CONSTANT)
    Q_PROPERTY(QColor light MEMBER light CONSTANT)
    Q_PROPERTY(QColor mist MEMBER mist CONSTANT)
    Q_PROPERTY(QColor rose MEMBER rose CONSTANT)
    Q_PROPERTY(QColor danger MEMBER danger CONSTANT)
    Q_PROPERTY(QColor success MEMBER success CONSTANT)
    Q_PROPERTY(QColor diamond MEMBER diamond CONSTANT)
    Q_PROPERTY(QColor shade MEMBER shade CONSTANT)
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)
    Q_PROPERTY(QColor hairline MEMBER hairline CONSTANT)
    Q_PROPERTY(QString serif MEMBER serif CONSTANT)
    Q_PROPERTY(QString sans MEMBER sans CONSTANT)
    Q_PROPERTY(int displaySize MEMBER displaySize CONSTANT)
    Q_PROPERTY(int titleSize MEMBER titleSize CONSTANT)
    Q_PROPERTY(int headingSize MEMBER headingSize CONSTANT)
    Q_PROPERTY(int bodySize MEMBER bodySize CONSTANT)
    Q_PROPERTY(int controlSize MEMBER controlSize CONSTANT)
    Q_PROPERTY(int captionSize MEMBER captionSize CONSTANT)
    Q_PROPERTY(int smallSize MEMBER smallSize CONSTANT)
    Q_PROPERTY(int gapSmall MEMBER gapSmall CONSTANT)
    Q_PROPERTY(int gap MEMBER gap CONSTANT)
    Q_PROPERTY(int gapLarge MEMBER gapLarge CONSTANT)
    Q_PROPERTY(int margin MEMBER margin CONSTANT)
    Q_PROPERTY(int radius MEMBER radius CONSTANT)
    Q_PROPERTY(int radiusLarge MEMBER radiusLarge CONSTANT)
    Q_PROPERTY(int controlHeight MEMBER controlHeight CONSTANT)
    Q_PROPERTY(int windowWidth MEMBER windowWidth CONSTANT)
    Q_PROPERTY(int topBarHeight MEMBER topBarHeight CONSTANT)

public:
    // Grounds, from darkest to lightest.
    static constexpr QColor ink{0x15, 0x10, 0x1F};
    // The Ground slot of the light theme; the dark theme uses ink there.
    static constexpr QColor night{0x1E, 0x15, 0x30};
    static constexpr QColor plum{0x2E, 0x1B, 0x45};
    // Also the Plate slot of the dark theme, in the place that parchment has in the light one.
    static constexpr QColor plumLight{0x47, 0x29, 0x5F};
    static constexpr QColor dusk{0x6B, 0x3F, 0x74};
    // Plates.
    static constexpr QColor parchment{0xF8, 0xEE, 0xDA};
    static constexpr QColor parchmentDeep{0xEA, 0xD8, 0xB2};
    static constexpr QColor paper{0xFF, 0xFA, 0xF0};
    // The one accent.
    static constexpr QColor gold{0xF0, 0xC4, 0x63};
    static constexpr QColor goldDeep{0xCB, 0x92, 0x34};
    // Text on parchment and gold.
    static constexpr QColor text{0x33, 0x23, 0x3F};
    // The MutedText slot of the light theme; the dark theme uses mist.
    static constexpr QColor textMuted{0x6F, 0x5B, 0x75};
    // Text on the grounds.
    static constexpr QColor light{0xFB, 0xF3, 0xE4};
    // The Unselected slot of both themes, and MutedText in the dark one, so a change here shows in
    // both roles.
    static constexpr QColor mist{0xC4, 0xB2, 0xD6};
    // Meanings.
    static constexpr QColor rose{0xD9, 0x79, 0x8F};
    // The Danger slot of the light theme; the dark theme uses the paler rose.
    static constexpr QColor danger{0xC2, 0x45, 0x3C};
    static constexpr QColor success{0x5F, 0xA7, 0x77};
    static constexpr QColor diamond{0x86, 0xDB, 0xEC};
    // Translucent: behind a window, under a plate, between rows on a ground.
    static constexpr QColor shade{0x0E, 0x09, 0x18, 0xC4};
    // The fourth number is the alpha. Here 0x66 is 102 of 255, or 40 percent; shade has 0xC4,
    // about 77 percent, and so hides more of what lies behind it.
    static constexpr QColor shadow{0x0A, 0x05, 0x12, 0x66};
    // The red, green and blue of mist with an alpha of 56 out of 255, about 22 percent. The
    // numbers are a copy, so a change to mist does not reach them.
    static constexpr QColor hairline{0xC4, 0xB2, 0xD6, 0x38};

    // Unlike the colours and numbers, the two font names are const but not constexpr, so a
    // constexpr table such as the slot list can't use them.
    static inline const QString serif = Fonts::Serif;
    static inline const QString sans = Fonts::Sans;

    // Type sizes.
    static constexpr int displaySize = 44;
    static constexpr int titleSize = 28;
    static constexpr int headingSize = 23;
    static constexpr int bodySize = 21;
    static constexpr int controlSize = 20;
    static constexpr int captionSize = 17;
    static constexpr int smallSize = 14;
    // Spacing and shapes.
    static constexpr int gapSmall = 8;
    static constexpr int gap = 16;
    static constexpr int gapLarge = 28;
    static constexpr int margin = 24;
    static constexpr int radius = 14;
    // A plate of controlHeight with these corners keeps a straight side of 60 - 2 * 24 = 12; from
    // a radius of 30 the corners would meet.
    static constexpr int radiusLarge = 24;
    static constexpr int controlHeight = 60;
    static constexpr int windowWidth = 452;
    static constexpr int topBarHeight = 76;
};

} // namespace fablewick
