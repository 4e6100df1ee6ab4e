#pragma once

#include "board/chess/board_mode.h"
#include "board/chess/rules/search.h"
#include "engine/scene/object.h"

namespace thistlecap::chess {

inline constexpr const char* menuScene = "ChessMain";
inline constexpr const char* boardScene = "cgBoard";

/// Carries the chess menu's choices into the board scene, and starts the game each time that is loaded.
/// It goes when any other scene is loaded, so that a new menu's controller replaces it.
class cgmain_controller : public Component {
public:
    bool use3d = true;
    /// Where the custom game panel's slider starts. The menu's own games are always of the usual level.
    int customDifficulty = usualDifficulty;

    /// One player plays White against the computer; any other number means two people.
    void select_player(int players);

private:
    void onStart() override;
    Routine loadBoard();
    void use_settings();

    BoardMode currentBoardMode_ = BoardMode::PlayerVsEngine;
    RoutineHandle loading_;
};

} // namespace thistlecap::chess
