#pragma once

#include "engine/core/math.h"

#include <vector>

namespace thistlecap::dalgona {

/// Circle, star, triangle, umbrella, home, parasol, bat, heart, bear and duck.
inline constexpr int shapeCount = 10;

/// A closed outline within the unit circle, with dots at even distances along it.
struct Shape {
    std::vector<Vec2> corners;
    int dots; ///< Also the number of taps that cut it out.

    /// The way from dot 0 to this dot; that to `dots` is the whole way round.
    std::vector<Vec2> pathTo(int dot) const;
    Vec2 dot(int index) const { return pathTo(index).back(); }
};

/// Shape 0 to 9.
Shape shapeOf(int number);

} // namespace thistlecap::dalgona
