#pragma once

#include "engine/render/painter.h"

#include <string_view>

namespace thistlecap::soccer {

/// How many pitch looks there are. An id out of range means the first.
inline constexpr int pitchCount = 6;

/// The length of a pitch over its width.
inline constexpr float pitchAspect = 32.4f / 19.4f;

std::string_view pitchName(int pitch);

/// Paints a pitch's turf and lines over an area of any size.
void paintPitch(Painter& painter, int pitch, Rect area);

/// Paints the raised rim round a pitch that covers `area`. It lies outside the area, and goes first.
void paintRim(Painter& painter, Rect area);

/// The radius of the corners of a pitch that covers `area`.
inline float cornerRadiusOf(Rect area) {
    return area.size.y * 0.075f;
}

/// The thickness of its rim.
inline float rimThicknessOf(Rect area) {
    return area.size.y * 0.03f;
}

} // namespace thistlecap::soccer
