#pragma once

#include <QString>

namespace fablewick::HardOffers_ProfitText {

/// "25% more" or "4× value" for a price-to-value ratio, in rich text for a label of that font size.
/// Empty unless the ratio is positive and finite.
QString GetProfitText(float profit, int fontSize);

} // namespace fablewick::HardOffers_ProfitText
