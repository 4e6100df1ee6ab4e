#pragma once

#include "target/golf/ball.h"

namespace thistlecap::golf {

/// The referee of a lone player, who must hole a run of random courses in three shots each.
class MiniGolfRandomp1 : public Component {
public:
    /// What it runs the game with.
    struct Setup {
        target::Scoreboard board;
        Golfer golfer;
        Green& green;
        ui::ResultPanel& result;
        int courses;
    };
    explicit MiniGolfRandomp1(Setup setup);

private:
    void onStart() override;
    void beginCourse(int index);
    void countShot();

    /// The hole has been reached: the next course, or the win.
    Routine cukurdeyditime();
    /// Loses the run if the last shot has played out and the ball has not dropped.
    Routine p1losetime();
    /// The result.
    Routine p1wintime(bool won);

    Setup run_;
    Ball& ball_ = run_.golfer.ball;
    target::ScoreCard& card_ = run_.board.card(1);
    RoutineHandle testereTime_; ///< The ball's way back from a saw.
};

} // namespace thistlecap::golf
