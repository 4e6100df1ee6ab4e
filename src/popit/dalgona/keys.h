#pragma once

namespace thistlecap::dalgona {

inline constexpr const char* playersKey = "DalagonaCandyPlayer";
inline constexpr const char* shapeKey = "shape";
inline constexpr const char* brokenKey = "DalgonaCandyDraw"; ///< Candies that their own players have broken.
inline constexpr const char* wonKey = "DalgonaWin";          ///< 1 once a board has won.

} // namespace thistlecap::dalgona
