#pragma once

#include <array>
#include <vector>

namespace fablewick {

/// How the icons of a reward spread out before they fly to the balance.
namespace FlightRings {

inline constexpr std::array circlesCapacity{5, 7, 8};
inline constexpr int MostIcons = 20;
inline constexpr double circleStep = 50;
/// The outer ring keeps this far from the screen's edge.
inline constexpr double border = 50;

/// The number of icons on each ring, from the innermost.
std::vector<int> Share(int icons);
/// The rings' centre for a cell at `x`, both measured from the middle of the screen.
double CenterX(double x, int rings, double screenWidth);

} // namespace FlightRings

} // namespace fablewick
