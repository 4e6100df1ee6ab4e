/*
 * Describes the two flick games to the shell: their titles, the builder behind each scene, and the
 * routes of named controls that reach a scene.
 */
#include "shell/game.h"
#include "soccer/modes/ball-challenge/scene.h"
#include "soccer/modes/knockout/scene.h"
#include "soccer/modes/menus.h"

namespace thistlecap::soccer {

// A route's names must match those given by the menus: `addModeButton` makes "gameMode_4" for the
// penalties.
shell::Game fingerKnockout() {
    return {.name = knockoutTitle,
            .tile = knockoutTile,
            .players = "1–4 players",
            .scenes = {{sceneNames::fingerMenu, buildKnockoutMenu},
                       {sceneNames::fingerSetup, buildModeSetup},
                       {sceneNames::fingerMatch, buildKnockout}},
            .routes = {{sceneNames::fingerMatch, {"1", "gameMode_1", "Btn-Start"}},
                       {sceneNames::penalties, {"gameMode_4"}},
                       {sceneNames::fingerMatch, {"4", "gameMode_1", "Btn-Start"}}}};
}

// Its menu also leads to `fingerSetup`, whose builder is listed by `fingerKnockout` and serves
// both games.
shell::Game ballChallenge() {
    return {.name = challengeTitle,
            .tile = challengeTile,
            .players = "2 or 4 players",
            .scenes = {{sceneNames::ballChallengeMenu, buildChallengeMenu},
                       {sceneNames::ballChallenge, buildBallChallenge}},
            .routes = {{sceneNames::ballChallenge, {"4", "gameMode_2", "Btn-Start"}}}};
}

} // namespace thistlecap::soccer
