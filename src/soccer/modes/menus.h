/*
 * Holds the fixed data that sets Finger Knockout and Ball Challenge apart, and declares the
 * builders of their screens. The menus and setup screens are shared code that is steered by these
 * constants: a `MenuVariant` says where each mode leads and which key holds its player count, and
 * a `SetupVariant` says which match follows and where going back ends. In both games the first
 * three modes go through the one setup scene, while the fourth goes straight to the penalties.
 */
#pragma once

#include "soccer/core/keys.h"
#include "soccer/core/menus/config_controller.h"
#include "soccer/core/menus/menu_controller.h"

namespace thistlecap {
class Scene;
}

namespace thistlecap::soccer {

namespace keys {
// Choices are stored under this exact text, so changing its spelling would lose touch with those
// already saved.
inline constexpr auto ballChallengePlayers =
    "ballchallegekisi"; ///< 4 plays on four zones; anything else on two.
}

// The titles and tiles are used twice, by the menu's frame and by the game's entry in scenes.cpp,
// so that both show the same.
inline constexpr auto knockoutTitle = "Finger Knockout";
inline constexpr auto knockoutTile = "soccer-modes/knockout-tile";
inline constexpr auto challengeTitle = "Ball Challenge";
inline constexpr auto challengeTile = "soccer-modes/challenge-tile";

/// Finger Knockout's menu.
inline constexpr MenuVariant MenuControllerS1{
    .modes = {{{Rival::People, Competition::Match, sceneNames::fingerSetup},
               {Rival::People, Competition::Match, sceneNames::fingerSetup},
               {Rival::People, Competition::Match, sceneNames::fingerSetup},
               {Rival::Cpu, Competition::Penalties, sceneNames::penalties}}},
    .players = {{{Rival::People, keys::knockoutPlayers},
                 {Rival::People, keys::knockoutPlayers},
                 {Rival::People, keys::knockoutPlayers},
                 {Rival::People, keys::knockoutPlayers}}}};

/// Ball Challenge's menu.
inline constexpr MenuVariant MenuControllerS2{
    .modes = {{{Rival::Cpu, Competition::Match, sceneNames::fingerSetup},
               {Rival::People, Competition::Match, sceneNames::fingerSetup},
               {Rival::Cpu, Competition::Tournament, sceneNames::fingerSetup},
               {Rival::Cpu, Competition::Penalties, sceneNames::penalties}}},
    .players = {{{Rival::Cpu},
                 {Rival::People, keys::ballChallengePlayers},
                 {Rival::People, keys::ballChallengePlayers},
                 {Rival::People, keys::ballChallengePlayers}}}};

/// Finger Knockout's setup screen.
inline constexpr SetupVariant ConfigControllerS1{.matchScene = sceneNames::fingerMatch,
                                                 .backKeyScene = sceneNames::fingerMenu,
                                                 .backButtonScene = sceneNames::fingerMenu,
                                                 .offersPitchAndFormations = false,
                                                 .offersLength = false,
                                                 .secondTeam = 0,
                                                 .playersKey = keys::knockoutPlayers};

/// Ball Challenge's setup screen.
inline constexpr SetupVariant ConfigControllerS2{.matchScene = sceneNames::ballChallenge,
                                                 .backKeyScene = sceneNames::ballChallengeMenu,
                                                 .backButtonScene = sceneNames::ballChallengeMenu,
                                                 .availableTimes = {"1 min", "3 min", "5 min"},
                                                 .offersPitchAndFormations = false,
                                                 .secondTeam = 0};

// Building either menu also selects the variant that `buildModeSetup` will use, so a menu has to
// be built before its setup screen.
void buildKnockoutMenu(Scene& scene);
// This one writes to the store as well: a player count other than 4 is saved as 2.
void buildChallengeMenu(Scene& scene);
/// The setup screen of whichever of the two menus was open last.
void buildModeSetup(Scene& scene);

} // namespace thistlecap::soccer
