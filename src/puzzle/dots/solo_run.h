#pragma once

#include "party/clock/clock.h"
#include "puzzle/dots/board.h"
#include "ui/readouts.h"
#include "ui/result_panel.h"

namespace thistlecap::dots {

/// The run for one player: close boxes until five of them have turned out to be kings.
class GameController1 : public Component {
public:
    struct Parts {
        CreateGameBoard& board;
        party::CountdownClock& clock;
        ui::ScoreChip& score;
        std::vector<Ref<Object>> kingint; ///< The crowns, shown one by one.
        Object& kupa;                     ///< The cup.
        ui::ResultPanel& gameoverpanel;
    };

    explicit GameController1(Parts parts);

private:
    void claim(Edge edge);
    void close(Box box);
    void showScore();
    Routine celebrate();
    void showResult();

    Parts parts_;
    KingDraw kings_;
    std::vector<Ref<Sprite>> plainBoxes_;
    int player1_score_ = 0;
};

} // namespace thistlecap::dots
