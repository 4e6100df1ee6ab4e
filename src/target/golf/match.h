#pragma once

#include "target/golf/ball.h"

namespace thistlecap::golf {

/// The referee of two to four players, who shoot in turn until a ball drops or the shots run out.
/// It runs one course; the store carries the match to the next load of the scene.
class kacpuanaltiGame3 : public Component {
public:
    /// What it runs the match with.
    struct Setup {
        target::Scoreboard board;
        std::vector<Golfer> golfers;
        Green& green;
        ui::ResultPanel& result;
        int courses; ///< Of a new match.
    };
    explicit kacpuanaltiGame3(Setup setup) : match_(std::move(setup)) {}

    /// Gives the first turn to a player.
    void teeOff(int player);

    /// Forgets the stored match, so that the next is a new one.
    static void ResetGame();

private:
    void onStart() override;
    void follow(const Golfer& golfer);
    void callPlayer();
    Ball& ball() const { return match_.golfers[kacincioyuncu_ - 1].ball; }
    bool waitingFor(const Ball& which) const { return &which == &ball() && which.flick.canShootpublic; }

    /// Score: looks whether a ball has dropped.
    Routine puan();
    /// The turn step: marks the shot, and calls the next player or ends the course.
    Routine renktime();
    Routine endCourse();

    Setup match_;
    int kacincioyuncu_ = 1; ///< Which player shoots.
};

} // namespace thistlecap::golf
