#pragma once

#include "board/mancala/configuration.h"
#include "engine/scene/routine.h"
#include "ui/readouts.h"
#include "ui/result_panel.h"

namespace thistlecap::mancala {

/// What lies round the board: each player's name, score and time bar, the messages, and the result.
class GameInterfaceManager : public Component {
public:
    /// Its object must be a canvas.
    GameInterfaceManager(GameMode mode, ui::ResultPanel& panelEndGame);

    /// Shows and announces whose turn it is.
    void SetPlayer(Turn turn);

    /// Shows a line to the player to move, for two seconds or until the next.
    void ShowMessage(std::string message);

    void UpdateScore(int p1Score, int p2Score);

    /// `time` is the share of the turn that is left.
    void UpdateTimer(Turn turn, float time);

    /// Shows the result a second later. A winner of NONE is a draw. `stopped` is the player who could not go
    /// on: whose time ran out, or whose pits are empty.
    void ShowEndGamePanel(Turn winner, Turn stopped, bool byTime);

private:
    struct Side {
        Ref<Object> edge;
        Ref<Label> name;
        Ref<ui::ScoreChip> score;
        Ref<ui::Bar> timer;
        float facing; ///< The angle that turns a text to the player.
    };

    Side addSide(Turn player);
    Side& sideOf(Turn player) { return sides_[player == Turn::PLAYER_2]; }

    GameMode mode_;
    ui::ResultPanel& panelEndGame_;
    std::array<Side, 2> sides_;
    std::vector<int> scores_{0, 0};
    Ref<Label> textMessage_;
    RoutineHandle messageTimer_;
};

} // namespace thistlecap::mancala
