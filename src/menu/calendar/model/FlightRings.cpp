/*
 * Works out how many icons each ring gets and how far the rings' centre must move inwards.
 */
#include "menu/calendar/model/FlightRings.h"

namespace fablewick {

namespace FlightRings {

std::vector<int> Share(int icons) {
    icons = std::min(icons, MostIcons);
    int rings = 0;
    for (int room = 0; room < icons; ++rings)
        room += circlesCapacity[rings];

    std::vector<int> shares(rings);
    int left = icons;
    for (int ring = rings; ring >= 1; --ring) {
        // Shares grow with the ring's number: 20 icons give 10, 6 and 4 from the outside in, the
        // innermost taking the rounding remainder.
        shares[ring - 1] = ring > 1 ? ring * icons / (rings * (rings + 1) / 2) : left;
        left -= shares[ring - 1];
    }
    return shares;
}

double CenterX(double x, int rings, double screenWidth) {
    // A negative reach would hand std::clamp reversed bounds.
    const double reach = std::max(screenWidth / 2 - border - rings * circleStep, 0.0);
    return std::clamp(x, -reach, reach);
}

} // namespace FlightRings

} // namespace fablewick
