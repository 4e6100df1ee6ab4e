#pragma once

/// The scenes that the soccer games lead to, or tell apart.
namespace thistlecap::soccer::sceneNames {

inline constexpr auto menu = "Menu-kx";
inline constexpr auto setup = "Config-kx";
inline constexpr auto match = "Game-kx";
inline constexpr auto penalties = "Penalty-kx";
inline constexpr auto tournament = "Tournament-kx";

inline constexpr auto shop = "Shop-kx";
inline constexpr auto teamShop = "ShopTeam-kx";
inline constexpr auto formationShop = "ShopFormation-kx";
inline constexpr auto coinPacks = "BuyCoinPack-kx";

// Those of the shell and of other games.
inline constexpr auto mainMenu = "sahne";
inline constexpr auto fingerMenu = "Menu-kxFinger";
inline constexpr auto fingerSetup = "Config-kxFinger";
inline constexpr auto fingerMatch = "Game-kxFinger";
inline constexpr auto ballChallengeMenu = "BallChallengeMenu";
inline constexpr auto ballChallenge = "Game-kxBallChallege";
inline constexpr auto shootOut = "Penalty-kxPenalti";
inline constexpr auto curling = "HedefGame2";

} // namespace thistlecap::soccer::sceneNames
