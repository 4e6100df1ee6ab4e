#pragma once

#include "puzzle/dots/board.h"
#include "ui/readouts.h"
#include "ui/result_panel.h"

namespace thistlecap::dots {

/// The players, by colour, in the order of their turns: blue is the first seat.
inline constexpr std::array seatPlayers{2, 1, 3, 4};

/// Turns and scores for two to four players.
class GameController : public Component {
public:
    /// `chips` are those of players 1, 2 and so on.
    GameController(CreateGameBoard& board, std::vector<Ref<ui::ScoreChip>> chips,
                   ui::ResultPanel& gameoverpanel);

    int playerToMove() const { return seatPlayers[playerTurn_]; }

private:
    void onStart() override;
    void claim(Edge edge);
    void showTurn();

    CreateGameBoard& board_;
    std::vector<Ref<ui::ScoreChip>> chips_;
    ui::ResultPanel& gameoverpanel_;
    std::vector<int> scores_;
    int playerTurn_ = 0;
};

/// The same, for three and for four players.
using GameManager2 = GameController;
using GameManager3 = GameController;

} // namespace thistlecap::dots
