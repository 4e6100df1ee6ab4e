/*
 * Holds the fixed table of team settings and finds a player's team through the id in the store.
 * Settings and badges are looked up by separate functions, which read the store in different ways.
 */
#include "soccer/core/teams.h"

#include "engine/store/store.h"
#include "soccer/core/keys.h"

#include <array>

namespace thistlecap::soccer {
namespace {

// A team's id is its place in this table, and ids are stored, so moving a row would change the
// teams that players have chosen. Row 0 has power 7, 5 extra seconds, aim 3 and is free.
constexpr std::array<TeamSettings, TeamsManager::teams> table{{
    {7, 5, 3, true},  // 0
    {5, 6, 5, false}, // 1
    {4, 8, 2, true},  // 2
    {3, 6, 6, false}, // 3
    {9, 3, 2, false}, // 4
    {3, 10, 3, true}, // 5
    {5, 7, 4, true},  // 6
    {4, 9, 5, false}, // 7
    {8, 3, 7, true},  // 8
    {5, 6, 2, false}, // 9
    {3, 9, 5, true},  // 10
    {5, 6, 2, true},  // 11
    {4, 8, 4, false}, // 12
    {3, 6, 6, false}, // 13
    {9, 3, 2, true},  // 14
    {3, 10, 3, true}, // 15
    {5, 7, 4, false}, // 16
    {4, 9, 5, true},  // 17
    {8, 3, 7, false}, // 18
    {5, 6, 2, true},  // 19
    {3, 9, 5, true},  // 20
    {5, 6, 2, false}, // 21
    {4, 8, 4, true},  // 22
    {3, 6, 6, false}, // 23
    {9, 3, 2, false}, // 24
    {3, 10, 3, true}, // 25
    {5, 7, 4, true},  // 26
    {4, 9, 5, false}, // 27
    {8, 3, 7, true},  // 28
    {5, 6, 2, false}, // 29
    {3, 9, 5, true},  // 30
    {4, 3, 5, false}, // 31
}};
constexpr TeamSettings unknownTeam{3, 3, 0, true};

} // namespace

TeamSettings TeamsManager::getTeamSettings(int team) {
    return team >= 0 && team < teams ? table[team] : unknownTeam;
}

TeamSettings teamOf(int player) {
    // The stored id is passed on as it is; getTeamSettings does the range check.
    return TeamsManager::getTeamSettings(store().getInt(keys::flagOf(player)));
}

int wornTeam(int side, bool againstCpu) {
    if (side == 1)
        return storedId(keys::playerFlag, TeamsManager::teams);
    return storedId(againstCpu ? keys::opponentFlag : keys::player2Flag, TeamsManager::teams, 1);
}

} // namespace thistlecap::soccer
