#pragma once

#include <optional>
#include <string_view>

namespace thistlecap {

/// The keys that games can read. The back key of a phone is Escape.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape, Space, Return, Backspace, Tab, Left, Right, Up, Down, LeftControl, F1,
    Count
};
// clang-format on

/// The key with this SDL name ("P", "Space", "AC Back"), in any letter case, if it is one of ours.
std::optional<Key> keyNamed(std::string_view name);

} // namespace thistlecap
