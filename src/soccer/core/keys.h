#pragma once

#include <string>
#include <string_view>

namespace thistlecap::soccer {

/// The stored keys that every soccer set and mode shares. All hold integers, and read 0 when absent.
/// Saved games hold them under exactly these spellings.
namespace keys {

// What the next match is.
inline constexpr auto gameMode = "GameMode"; ///< 0 against the CPU, 1 between people.
inline constexpr auto isTournament = "IsTournament";
inline constexpr auto isPenalty = "IsPenalty";
inline constexpr auto gameTime = "GameTime";   ///< Which of the three lengths.
inline constexpr auto gameField = "GameField"; ///< Which pitch look.

// Team ids. "Player2Flag" also gives the CPU its power, and "OpponentFlag" its badge.
inline constexpr auto playerFlag = "PlayerFlag";
inline constexpr auto player2Flag = "Player2Flag";
inline constexpr auto player3Flag = "Player3Flag";
inline constexpr auto player4Flag = "Player4Flag";
inline constexpr auto opponentFlag = "OpponentFlag";

// Formation ids.
inline constexpr auto playerFormation = "PlayerFormation";
inline constexpr auto player2Formation = "Player2Formation";
inline constexpr auto opponentFormation = "OpponentFormation";

// The tournament in progress.
inline constexpr auto tournamentLevel = "TorunamentLevel";             ///< Matches played, 0 to 3.
inline constexpr auto tournamentMatchResult = "TorunamentMatchResult"; ///< 1 if the last one was won.
std::string tournamentTeam(int slot);     ///< The team in one of the eight first slots.
std::string matchResultLevelA(int match); ///< 1 if the upper team won a quarter-final.
std::string matchResultLevelB(int match); ///< 1 if the upper team won a semi-final.
std::string winnerLevelA(int match);      ///< The team that won a quarter-final.
std::string winnerLevelB(int match);      ///< The team that won a semi-final.

// Coins and purchases.
inline constexpr auto playerMoney = "PlayerMoney";
inline constexpr auto playerWins = "PlayerWins";     ///< Matches won against the CPU.
inline constexpr auto lastPlayTime = "lastPlayTime"; ///< When free coins were last offered.
std::string shopItem(int index);                     ///< 1 once a shop item is bought.
std::string shopTeam(int team);                      ///< 1 once a locked team is bought.
std::string shopFormation(int formation);            ///< 1 once a locked formation is bought.

// Finger Knockout.
inline constexpr auto knockoutPlayers = "VortlynKac";
std::string knockoutScore(int player); ///< Among three or four players, the pieces that one has left.

/// The key of the team of player 1 to 4.
const char* flagOf(int player);
/// The key of the formation of player 1 or 2.
const char* formationOf(int player);

} // namespace keys

/// The id under a key, for a list of `count` entries. One that is out of range reads as entry 0.
int storedId(std::string_view key, int count, int whenAbsent = 0);

/// How many play Finger Knockout, 1 to 4; two if no count was chosen.
int knockoutPlayerCount();

} // namespace thistlecap::soccer
