#pragma once

#include "board/chess/board_builder.h"
#include "ui/choices.h"
#include "ui/panel.h"

namespace thistlecap::chess {

/// The panel in the board scene that sets up a game of any kind: who plays, how well, and on which board.
class cgMenuScript : public ui::Panel {
public:
    explicit cgMenuScript(int difficulty);

    Signal<cgChessBoardScript&> boardBuilt; ///< Fires just before the new game starts.
    Ref<Button> menu;

private:
    BoardMode currentBoardMode() const;
    void ToggleMode();
    void DifficultyChanged();
    void Play();

    Ref<Toggle> humanAsWhite_;
    Ref<Toggle> humanAsBlack_;
    Ref<Label> modeDisplayText_;
    Ref<Slider> difficultySlider_;
    Ref<Label> difficultyText_;
    Ref<Dropdown> boardType_;
    Ref<Toggle> displayAs3D_;
};

/// A slider over the difficulty levels 1 to 4.
Slider& difficultySlider(Object& parent, Vec2 place, float length, int level);

} // namespace thistlecap::chess
