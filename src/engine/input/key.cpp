/*
 * Turns a key's name into a Key, whatever its letter case. Single letters and digits are computed
 * from their place in the enum, longer names are looked up in a table, and a name found by neither
 * gives nothing.
 */
#include "engine/input/key.h"

#include <cctype>
#include <string>
#include <utility>

namespace thistlecap {
namespace {

// These must be in lower case, since they are compared with the lowered name.
constexpr std::pair<std::string_view, Key> longNames[] = {
    {"escape", Key::Escape}, {"ac back", Key::Escape},        {"space", Key::Space},
    {"return", Key::Return}, {"backspace", Key::Backspace},   {"tab", Key::Tab},
    {"left", Key::Left},     {"right", Key::Right},           {"up", Key::Up},
    {"down", Key::Down},     {"left ctrl", Key::LeftControl}, {"f1", Key::F1},
};

// Needs A to Z and Digit0 to Digit9 to stay unbroken runs in Key: 'p' is 15 steps after A, which
// is Key::P.
Key keyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

} // namespace

std::optional<Key> keyNamed(std::string_view name) {
    std::string lower;
    // Unsigned, because std::tolower is undefined for the negative values that a plain char may
    // hold.
    for (unsigned char letter : name)
        lower += static_cast<char>(std::tolower(letter));

    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z')
        return keyAfter(Key::A, lower[0] - 'a');
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
        return keyAfter(Key::Digit0, lower[0] - '0');
    for (const auto& [longName, key] : longNames) {
        if (lower == longName)
            return key;
    }
    return std::nullopt;
}

} // namespace thistlecap
