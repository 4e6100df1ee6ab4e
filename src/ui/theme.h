#pragma once

#include "engine/core/color.h"
#include "engine/render/painter.h"

#include <array>

/// The shared look: chunky wooden toys on a deep violet table.
namespace thistlecap::ui {

inline constexpr Color ink = rgb(0x221B45);
inline constexpr Color night = rgb(0x2E2560);
inline constexpr Color dusk = rgb(0x45388C);
inline constexpr Color mist = rgb(0xC9BEF2);         ///< Quiet text on the dark table.
inline constexpr Color shade = rgb(0x120C2E, 0.35f); ///< The shadow under a thing.

inline constexpr Tint red{rgb(0xFF5A5F), rgb(0xC8373F)};
inline constexpr Tint blue{rgb(0x3DA5FF), rgb(0x2273C4)};
inline constexpr Tint yellow{rgb(0xFFCB3D), rgb(0xD1931A)};
inline constexpr Tint green{rgb(0x3DD68C), rgb(0x1F9E62)};
inline constexpr Tint cream{rgb(0xFFF6E5), rgb(0xCDBB9A)};
inline constexpr Tint thistle{rgb(0xB583FF), rgb(0x7B4FC9)};
inline constexpr Tint plum{rgb(0x5646A8), rgb(0x352A73)};  ///< Controls that should not draw the eye.
inline constexpr Tint stone{rgb(0x9A93B8), rgb(0x6C6590)}; ///< What cannot be used now.
inline constexpr Tint wood{rgb(0xE0A45E), rgb(0xA86B32)};

/// Players count from 1.
constexpr Tint playerTint(int player) {
    return std::array{red, blue, yellow, green}[wrap(player - 1, 4)];
}
constexpr const char* playerName(int player) {
    return std::array{"Red", "Blue", "Yellow", "Green"}[wrap(player - 1, 4)];
}

/// Ink or cream, whichever reads better on a colour.
constexpr Color textOn(Color ground) {
    return 0.3f * ground.r + 0.6f * ground.g + 0.1f * ground.b > 0.6f ? ink : cream.top;
}

inline constexpr TextStyle titleText{.size = 120, .color = cream.top, .shadow = ink};
inline constexpr TextStyle headingText{.size = 72, .color = yellow.top, .shadow = ink};
inline constexpr TextStyle bodyText{.size = 44, .color = cream.top};
inline constexpr TextStyle cardText{.size = 44, .color = ink}; ///< On cream.

/// The orders of canvases, from back to front. The world lies between the backdrop and the controls.
namespace order {
inline constexpr int backdrop = -100;
inline constexpr int controls = 0;
inline constexpr int effects = 20;
inline constexpr int countdown = 40;
inline constexpr int panels = 60;
inline constexpr int fader = 100;
} // namespace order

} // namespace thistlecap::ui
