#pragma once

#include <string_view>

namespace thistlecap::soccer {

/// The tags by which the things on a soccer table know each other.
namespace tags {

inline constexpr auto player1 = "Player";
inline constexpr auto player2 = "Player_2";
inline constexpr auto player3 = "p3";
inline constexpr auto player4 = "p4";
inline constexpr auto cpu = "Opponent";

inline constexpr auto ball = "ball";
inline constexpr auto border = "Border";
inline constexpr auto post = "gatePost";
inline constexpr auto edgeZone = "duvars";
inline constexpr auto playerGoal = "playerGoalTrigger";     ///< The goal that player 1 defends.
inline constexpr auto opponentGoal = "opponentGoalTrigger"; ///< The goal that player 1 attacks.
inline constexpr auto cpuTarget = "PlayerBasketCenter";     ///< The middle of the goal that the CPU attacks.

} // namespace tags

/// The player, 1 to 4, whose discs carry a tag; the CPU counts as player 2. 0 for any other tag.
constexpr int ownerOf(std::string_view tag) {
    if (tag == tags::player1)
        return 1;
    if (tag == tags::player2 || tag == tags::cpu)
        return 2;
    if (tag == tags::player3)
        return 3;
    return tag == tags::player4 ? 4 : 0;
}

/// Whether a tag is that of a disc of one of the two sides of a match.
constexpr bool isTeamDisc(std::string_view tag) {
    return ownerOf(tag) == 1 || ownerOf(tag) == 2;
}

} // namespace thistlecap::soccer
