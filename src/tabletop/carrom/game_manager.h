#pragma once

#include "tabletop/carrom/board.h"
#include "tabletop/carrom/seat.h"
#include "ui/result_panel.h"

namespace thistlecap::carrom {

/// The referee: runs the turns, has each shot judged once all is at rest, and puts pieces back.
class GameManager : public Component {
public:
    GameManager(Board board, std::array<Ref<Seat>, 2> seats, ui::ResultPanel& result, bool withQueen);

    const Match& match() const { return match_; }

private:
    void onStart() override { beginTurn(); }

    void beginTurn();
    Routine followShot();
    void pot(Kind kind);
    void putBack(const Match::Returns& pieces);
    /// The first free spot, or the centre if there is none.
    Vec2 GetAvailablePosition() const;
    bool atRest() const;

    void showCounts();
    void showWinner(int winner);
    /// A short notice that faces the mover.
    void notify(std::string text);

    Board board_;
    std::array<Ref<Seat>, 2> seats_;
    ui::ResultPanel& result_;
    Match match_;
    Ref<Object> notice_;
};

} // namespace thistlecap::carrom
