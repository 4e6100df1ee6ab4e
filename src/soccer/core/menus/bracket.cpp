/*
 * Keeps the eight-team cup in the store alone, so a query reads its current state. The calls go in
 * a cycle: draw fills round 0, recordResult stores the player's match, and decide then fills the
 * next round from the one before. That order matters, because decide takes the player's latest
 * result for place 0.
 */
#include "soccer/core/menus/bracket.h"

#include "engine/store/store.h"
#include "soccer/core/keys.h"
#include "soccer/core/teams.h"

#include <numeric>

namespace thistlecap::soccer::bracket {
namespace {

/// The key of the team in a place of round 0, 1 or 2.
std::string teamKey(int round, int place) {
    if (round == 0)
        return keys::tournamentTeam(place);
    return round == 1 ? keys::winnerLevelA(place) : keys::winnerLevelB(place);
}

/// The key of the result of the match that leads to a place of round 1 or 2.
std::string resultKey(int round, int place) {
    return round == 1 ? keys::matchResultLevelA(place) : keys::matchResultLevelB(place);
}

int winnerOf(int round, int match, bool upperWon) {
    return teamAt(round, 2 * match + (upperWon ? 0 : 1));
}

/// A shuffle after which no team is where it was.
void shuffleList(std::vector<int>& teams, Random& random) {
    for (int last = static_cast<int>(teams.size()) - 1; last > 0; --last)
        std::swap(teams[last], teams[random.below(last)]);
}

} // namespace

int matchesPlayed() {
    return store().getInt(keys::tournamentLevel);
}

bool playerIsIn() {
    return matchesPlayed() == 0 || store().getInt(keys::tournamentMatchResult) == 1;
}

int teamAt(int round, int place) {
    // The champion has no key and is worked out from round 2: place 0 if the player is still in,
    // else place 1.
    if (round == championRound)
        return winnerOf(round - 1, 0, playerIsIn());
    return storedId(teamKey(round, place), TeamsManager::teams);
}

void resetTournamentSettings() {
    store().erase(keys::tournamentLevel);
    store().erase(keys::tournamentMatchResult);
    for (int round = 0; round < championRound; ++round) {
        for (int place = 0; place < placesIn(round); ++place) {
            store().erase(teamKey(round, place));
            if (round > 0)
                store().erase(resultKey(round, place));
        }
    }
}

void draw(Random& random) {
    resetTournamentSettings();
    const int player = storedId(keys::playerFlag, TeamsManager::teams);

    std::vector<int> rivals(placesIn(0));
    std::iota(rivals.begin(), rivals.end(), 0);
    std::erase(rivals, player);
    // With a player's team of 8 or above, the erase removed nothing, and this drops team 7.
    // Otherwise seven are left already.
    rivals.resize(placesIn(0) - 1);
    shuffleList(rivals, random);

    store().set(teamKey(0, 0), player);
    for (int place = 1; place < placesIn(0); ++place)
        store().set(teamKey(0, place), rivals[place - 1]);
}

void decide(int round, Random& random) {
    // Read before the loop, since its first pass stores place 0 and would make the round look
    // decided to the later places.
    const bool decided = store().has(teamKey(round, 0));
    for (int place = 0; place < placesIn(round); ++place) {
        if (!decided)
            store().set(resultKey(round, place),
                        place == 0 ? playerIsIn() : random.between(0.f, 1.f) >= 0.5f);
        const bool upperWon = store().getInt(resultKey(round, place)) == 1;
        // For round 1, place 2, the pair is places 4 and 5 of round 0. A result of 1 sends place 4
        // on, any other place 5.
        store().set(teamKey(round, place), winnerOf(round - 1, place, upperWon));
    }
}

void recordResult(bool won) {
    store().set(keys::tournamentMatchResult, won);
    store().add(keys::tournamentLevel, 1);
}

} // namespace thistlecap::soccer::bracket
