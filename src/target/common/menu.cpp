/*
 * Passes the chosen player count from the menu to the play scene by way of the store.
 */
#include "target/common/menu.h"

#include "engine/store/store.h"

namespace thistlecap::target {

void game2Menu(shell::GameMenu& menu, std::string playScene) {
    // The handler outlives this call, so it holds its own copy of playScene.
    menu.playerCounts({1, 2, 3, 4}, [&canvas = menu.canvas, playScene](int players) {
        store().set(game2PlayersKey, players);
        canvas.redirect(playScene);
    });
}

int game2Players() {
    const int players = store().getInt(game2PlayersKey);
    // A stored 0 or 7 is outside the menu's choices and gives 1.
    return players >= 1 && players <= 4 ? players : 1;
}

} // namespace thistlecap::target
