#pragma once

#include "board/chess/custom_game_menu.h"
#include "shell/game_frame.h"

namespace thistlecap::chess {

/// What lies round the game in the board scene: pause, result, restart, and the way to a custom game.
class BoardScene : public Component {
public:
    BoardScene();

private:
    void onFrame() override;
    void adopt(cgChessBoardScript& game);
    void restart();
    /// Clears the board away, and offers a custom game in its place.
    void MainMenu();

    shell::LevelChanger& fade_;
    shell::PlayFrame frame_;
    Ref<cgChessBoardScript> game_;
    Ref<cgMenuScript> customMenu_;
};

} // namespace thistlecap::chess
