#pragma once

namespace thistlecap::popit_dice {

inline constexpr const char* playersKey = "PopitKacKisilik";
inline constexpr const char* gameOverKey = "PopitFullGameOver"; ///< 1 once a board has been cleared.
inline constexpr const char* glitterKey = "winPariltiSes";      ///< 1 asks for the glitter of a win.
inline constexpr const char* resultSoundKey = "wintimePop";     ///< 1 asks for the sound of the result.

} // namespace thistlecap::popit_dice
