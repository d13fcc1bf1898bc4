#pragma once

#include "story/graph/AJLinkerMeta.h"

namespace fablewick {

// What the reader makes of a book's meta file and skin. The packer holds each book to the same rules, so
// that what packs is drawn and answers as written.

/// The wardrobe opens in any book, but answers the player's taps only in one that enables it.
inline bool WardrobeResponds(const AJLinkerMeta& meta) {
    return meta.WardrobeEnabled;
}

/// The place behind the intro: the IntroLocation-th of the meta file's locations, counted from 1. None for
/// a number beyond them, which leaves the intro without a background.
inline const AJMetaLocationData* IntroPlace(const AJLinkerMeta& meta) {
    const int index = meta.IntroLocation - 1;
    return index >= 0 && index < int(meta.Locations.size()) ? &meta.Locations[std::size_t(index)] : nullptr;
}

/// The look of a choice button: from 1 on, that of the book's own currency at that position.
enum ChoiceLook { KeysLook = -2, DiamondsLook = -1, PlainLook = 0 };

/// By the currency's position in CurrenciesInOrderOfUI, keys first and diamonds second. A currency
/// that the list lacks looks like keys.
int ChoiceLookOf(const std::vector<QString>& currenciesInOrderOfUI, const QString& currency);

/// How far the text of a locked answer moves over for the lock.
inline constexpr qreal ChoiceLockRoom = 20;

/// The room for an answer's text on its button, in reference units: a price or condition takes the
/// button's right end, and the lock of one that the player cannot take its left. A text wider than this
/// runs through it a few letters at a time.
inline qreal ChoiceTextRoom(int look, bool locked) {
    return (look == PlainLook ? 380 : 290) - (locked ? ChoiceLockRoom : 0);
}

/// The type size of answers: the book's own, or else the built-in template's; 0 leaves the size to a
/// template that the book brings.
inline int ChoiceTextSize(const AJLinkerMeta& meta) {
    constexpr int BuiltInSize = 21;
    return meta.UIChoiceBlockFontSize > 0 ? meta.UIChoiceBlockFontSize
           : meta.StandartizedUI          ? BuiltInSize
                                          : 0;
}

/// The skin's file of the font in which lines and answers are drawn, below its root.
inline constexpr auto SkinTextFont = "Others/Fonts/main_font.ttf";

/// The skin's folder of button pictures for keys, diamonds and plain answers. Empty for the book's own
/// currencies, which borrow the plain button's pictures where the skin has none of their own.
QString ChoiceButtonFolder(int look);

/// Below the skin's root, without the extension; a state ("idle") completes it.
inline QString ChoiceButtonPictures(const QString& folder) {
    return "Choice/ChoiceButtons/" + folder + "/btn_";
}

/// The skin's pictures, below the book's UI package.
inline QString SkinRoot(const QString& bookId) {
    return "Assets/Bundles/" + bookId + "/BaseResources/UI/Root/";
}

} // namespace fablewick
