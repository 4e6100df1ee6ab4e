/*
 * Builds the store keys that carry a number, and reads back stored numbers with a range check, so
 * that callers can use them as indexes or counts.
 */
#include "soccer/core/keys.h"

#include "engine/store/store.h"

#include <array>

namespace thistlecap::soccer {
namespace keys {

std::string tournamentTeam(int slot) {
    // The number is appended as it is: slot 3 gives "TournamentTeams3". Changing the text would
    // leave values saved under the old key unread.
    return "TournamentTeams" + std::to_string(slot);
}

std::string matchResultLevelA(int match) {
    return "MatchResultsLevelA" + std::to_string(match);
}

std::string matchResultLevelB(int match) {
    return "MatchResultsLevelB" + std::to_string(match);
}

std::string winnerLevelA(int match) {
    return "WinnersLevelA" + std::to_string(match);
}

std::string winnerLevelB(int match) {
    return "WinnersLevelB" + std::to_string(match);
}

std::string shopItem(int index) {
    return "shopItem-" + std::to_string(index);
}

std::string shopTeam(int team) {
    return "shopTeam-" + std::to_string(team);
}

std::string shopFormation(int formation) {
    return "shopFormation-" + std::to_string(formation);
}

std::string knockoutScore(int player) {
    return "SkorSayisiP" + std::to_string(player);
}

const char* flagOf(int player) {
    // Players count from 1; at() throws for a number outside 1 to 4.
    return std::array{playerFlag, player2Flag, player3Flag, player4Flag}.at(player - 1);
}

const char* formationOf(int player) {
    // Any player but 1 gets the second formation key.
    return player == 1 ? playerFormation : player2Formation;
}

} // namespace keys

int storedId(std::string_view key, int count, int whenAbsent) {
    const int id = store().getInt(key, whenAbsent);
    // The fallback is checked too: with a count of 5, a whenAbsent of 7 yields 0.
    return id >= 0 && id < count ? id : 0;
}

int knockoutPlayerCount() {
    const int count = store().getInt(keys::knockoutPlayers);
    // Anything outside 1 to 4 becomes a match for two.
    return count >= 1 && count <= 4 ? count : 2;
}

} // namespace thistlecap::soccer
