#pragma once

#include "engine/core/random.h"

/// The eight-team cup, which lives in the store so that it outlasts the application.
///
/// Round 0 is the quarter-finals, and round 3 has just the champion. In each round the places 2i and
/// 2i + 1 meet, and the winner goes on to place i. The player's team is in place 0 until it is beaten.
namespace thistlecap::soccer::bracket {

inline constexpr int championRound = 3;

/// How many teams a round has.
constexpr int placesIn(int round) {
    return 8 >> round;
}

/// How many matches the player has played, which is also the last round whose teams are known.
int matchesPlayed();
/// Whether the player has won every match so far.
bool playerIsIn();
/// The team in a place of a round that is known.
int teamAt(int round, int place);

/// Forgets the tournament.
void resetTournamentSettings();
/// Starts a tournament: the player's team, and seven of the first eight teams in a random order.
void draw(Random& random);
/// Fills round 1 or 2 from the one before, tossing a coin for each match that the player was not in.
/// A round that has been decided stays as it is.
void decide(int round, Random& random);
/// Stores the result of the player's match.
void recordResult(bool won);

} // namespace thistlecap::soccer::bracket
