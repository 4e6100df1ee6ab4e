#pragma once

#include "board/checkers/game_controller.h"
#include "engine/widgets/toggle.h"
#include "ui/panel.h"

namespace thistlecap::checkers {

/// The panel on which the first player picks white or black, or draws lots. That starts the game.
class LookChoice : public Component {
public:
    LookChoice(GameController& game, AudioController& audio);

    /// Takes a look, and starts the game half a second later. Ignored while lots are drawn.
    void SetColorPlayer(UserColor look);
    /// Draws lots: the two looks light up in turn, ever faster.
    void IsRandomColor();

private:
    Toggle& addToggle(UserColor look, std::string caption, float x);
    Routine RandColor();
    void flipTo(Toggle& toggle);
    void clearToggles();

    GameController& game_;
    AudioController& audio_;
    ui::Panel& panel_;
    Object& choices_;
    Toggle& whiteToggle_;
    Toggle& blackToggle_;
    Object& touchBlock_;
    bool isRandomColor_ = false;
    RoutineHandle routine_;
};

} // namespace thistlecap::checkers
