#pragma once

#include "board/connect-four/grid.h"
#include "ui/result_panel.h"

namespace thistlecap::connect_four {

/// Runs a game: the turns, the drops and the result. Red begins; the computer, if it plays, is red.
class GameController : public Component {
public:
    GameController(bool ai, Grid& grid, SideCard& blueCard, SideCard& redCard, ui::ResultPanel& result)
        : ai_(ai), grid_(grid), blueCard_(blueCard), redCard_(redCard), game_over_panel_(result) {}

    const Field& field() const { return field_; }

    /// True while a person's piece waits to be dropped.
    bool awaitsPress() const { return turnObject_ && !computersTurn(); }

private:
    void onFrame() override;

    bool computersTurn() const { return ai_ && side_ == Piece::Red; }
    void SpawnPiece();
    void followPointer();
    Routine dropPiece(int column);

    /// Ends the game if the piece that has landed makes a line or fills the grid.
    bool Won(Cell landed);
    ui::Outcome winnersOutcome() const;

    /// The last scene: shows the result, and then stops time.
    Routine sonsahne(ui::Outcome outcome);

    bool ai_;
    Grid& grid_;
    SideCard& blueCard_;
    SideCard& redCard_;
    ui::ResultPanel& game_over_panel_;

    Field field_;
    Piece side_ = Piece::Red;
    Ref<Object> turnObject_; // The piece that waits over the rack.
    bool isDropping_ = false;
    bool gameOver_ = false;
};

} // namespace thistlecap::connect_four
