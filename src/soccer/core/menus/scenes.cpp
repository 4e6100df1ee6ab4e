/*
 * Pairs the name of each menu scene with the function that builds it.
 */
#include "soccer/core/menus/scenes.h"

#include "soccer/core/menus/screens/screens.h"

namespace thistlecap::soccer {

// The lambdas let buildMenu fall back on its default variant, since a function pointer carries no
// default arguments.
std::vector<SceneEntry> menuScenes() {
    return {
        {sceneNames::menu, [](Scene& scene) { buildMenu(scene); }},
        {sceneNames::setup, [](Scene& scene) { buildSetup(scene); }},
        {sceneNames::tournament, buildTournament},
        {sceneNames::shop, buildShop},
        {sceneNames::teamShop, buildTeamShop},
        {sceneNames::formationShop, buildFormationShop},
        {sceneNames::coinPacks, buildCoinPacks},
    };
}

} // namespace thistlecap::soccer
