/*
 * Maps a currency to a button look by its place in the list, and a look to the folder of its
 * pictures.
 */
#include "reader/model/ReaderRules.h"

namespace fablewick {

int ChoiceLookOf(const std::vector<QString>& currenciesInOrderOfUI, const QString& currency) {
    const auto found = std::ranges::find(currenciesInOrderOfUI, currency.toLower());
    const int position =
        found == currenciesInOrderOfUI.end() ? 0 : int(found - currenciesInOrderOfUI.begin());
    // The first two places are reserved, so position 2 gives look 1 and position 3 gives look 2.
    return position == 0 ? KeysLook : position == 1 ? DiamondsLook : position - 1;
}

QString ChoiceButtonFolder(int look) {
    switch (look) {
    case KeysLook:
        return "keys";
    case DiamondsLook:
        return "premium";
    case PlainLook:
        return "default";
    default:
        return {};
    }
}

} // namespace fablewick
