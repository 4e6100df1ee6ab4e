/*
 * Holds the menu's choices while the scene changes, then applies them to the board found in the
 * new scene.
 */
#include "board/chess/menu_controller.h"

#include "board/chess/chess_board.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"

namespace thistlecap::chess {

void cgmain_controller::onStart() {
    object().keepAcrossScenes();
    scenes().loaded.add(*this, [this] {
        if (scenes().name() == boardScene)
            use_settings();
        else
            object().destroyNow();
    });
}

void cgmain_controller::select_player(int players) {
    currentBoardMode_ = players == 1 ? BoardMode::PlayerVsEngine : BoardMode::PlayerVsPlayer;
    // A second choice during the delay still changes the mode, which is read only after loading,
    // but does not start a second load.
    if (!loading_.running())
        loading_ = run(loadBoard());
}

Routine cgmain_controller::loadBoard() {
    constexpr float buttonSettles = 0.2f;
    co_await seconds(buttonSettles);
    scenes().loadGradually(boardScene);
}

void cgmain_controller::use_settings() {
    const Ref<cgChessBoardScript> game = scene().find<cgChessBoardScript>();
    game->Mode = currentBoardMode_;
    game->displayAs3d = use3d;
    // Comes after both settings, because starting lays out the pieces and begins the first turn.
    game->starting();
}

} // namespace thistlecap::chess
