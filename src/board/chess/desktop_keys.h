#pragma once

#include "board/chess/chess_board.h"

namespace thistlecap::chess {

/// Ctrl+C and Ctrl+V copy and paste the game. While held, U takes moves back, V castles and A logs the board.
class DesktopKeys : public Component {
public:
    explicit DesktopKeys(cgChessBoardScript& game) : game_(game) {}

private:
    void onFrame() override;
    void castle();

    cgChessBoardScript& game_;
    bool pasting_ = false; // This press of V belongs to Ctrl+V, even once Ctrl is let go.
};

} // namespace thistlecap::chess
