#pragma once

#include <string>

/// Push Bomb: shoot the bomb into the others' zones, and be the last one left.
namespace thistlecap::push_bomb {

/// The players still in the game. Each explosion takes one off, in a one-player game too.
inline constexpr const char* playersLeftKey = "OyuncuSayiPush";
/// 1 in a one-player game.
inline constexpr const char* soloKey = "PushBombTekKisiKontrol";
/// The count chosen in the menu, kept for a restart.
inline constexpr const char* playersKey = "BombReset";
/// 1 if players 2 to 4 look like bots.
inline constexpr const char* botLookKey = "KacKisilikPushBomb";
/// The bots still in a one-player game.
inline constexpr const char* botsLeftKey = "KalanBotPushBomb";

/// 1 once this player has been blown up.
inline std::string blownUpKey(int player) {
    return "PatlayanP" + std::to_string(player);
}

} // namespace thistlecap::push_bomb
