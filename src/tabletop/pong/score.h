#pragma once

#include "engine/render/label.h"
#include "tabletop/common/point_lights.h"
#include "ui/result_panel.h"

namespace thistlecap::pong {

/// The stored points to win; 5 if none were chosen.
int pointsToWin();

/// Forgets the running game, but for who won the last point.
void ResetScorePong();

/// The referee: counts the point of this scene, and then reloads it or ends the game.
class Score : public Component {
public:
    /// What shows a player's points.
    struct Readout {
        Label& digit;
        Ref<tabletop::PointLights> lights; ///< Empty unless the game is to 3, 5 or 7.
    };

    Score(std::array<Readout, 2> readouts, ui::ResultPanel& gameoverpanel);

    /// Gives the point to player 1 or 2.
    void award(int player);

private:
    Routine endGame(int winner);
    void showDigits();

    std::array<Readout, 2> readouts_;
    ui::ResultPanel& gameoverpanel_;
    std::vector<int> points_;
};

} // namespace thistlecap::pong
