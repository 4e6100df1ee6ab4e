/*
 * The colours of both armies, the squares and the frame. The piece models take only the top tint
 * and the trim of an army.
 */
#pragma once

#include "engine/core/color.h"

namespace thistlecap::chess {

inline constexpr Tint whiteArmy{rgb(0xFFF6E5), rgb(0xCDBB9A)};
inline constexpr Tint blackArmy{rgb(0x473A8C), rgb(0x2E2560)};
inline constexpr Color whiteTrim = rgb(0xFFCB3D);
inline constexpr Color blackTrim = rgb(0xB583FF);

inline constexpr Color lightWood = rgb(0xF0D3A0);
inline constexpr Color darkWood = rgb(0xC68A52);
inline constexpr Tint frameWood{rgb(0x96592F), rgb(0x683A1E)};

} // namespace thistlecap::chess
