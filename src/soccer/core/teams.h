#pragma once

namespace thistlecap::soccer {

/// What a team brings to a match.
struct TeamSettings {
    float power;   ///< Raises the strength of its flicks.
    float time;    ///< Extra seconds for each of its turns.
    float aim;     ///< Lengthens its aim arrow.
    bool unlocked; ///< Free to choose; if not, it must be bought.

    bool operator==(const TeamSettings&) const = default;
};

/// The table of teams, which every soccer set, the target games and carrom share.
struct TeamsManager {
    static constexpr int teams = 32;

    /// The settings of a team; a weak, free one for an unknown id.
    static TeamSettings getTeamSettings(int team);
};

/// The settings of the team that is stored for player 1 to 4.
TeamSettings teamOf(int player);

/// The team whose badge side 1 or 2 wears in a match: side 2 is the CPU's team against the CPU, and the
/// second team if none was chosen, so that the two sides never look alike.
int wornTeam(int side, bool againstCpu);

using TeamsManagerGame1 = TeamsManager;
using TeamsManagerGame2 = TeamsManager;
using TeamsManagerGame3 = TeamsManager;

} // namespace thistlecap::soccer
