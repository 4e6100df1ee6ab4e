#pragma once

#include "board/mancala/board.h"

namespace thistlecap::mancala {

/// Walks through the game in ten steps, each a text and something shown on the board.
class TutorialInterfaceManager : public Component {
public:
    /// Its object must be a canvas.
    explicit TutorialInterfaceManager(Board& board);

private:
    /// In the order in which they are shown.
    enum Step { Welcome, Stones, Pits, OwnSide, OtherSide, OwnStore, OtherStore, Sowing, Capturing, Done };

    void onStart() override { show(Welcome); }

    /// Goes on to the next step, or from the last back to the menu.
    void ChangeTutorial();
    void show(Step step);
    Routine runningLight();
    Routine captureShow();

    Board& board_;
    Ref<Label> textMessages_;
    Ref<Label> progress_;
    Step tutorialState_ = Welcome;
    RoutineHandle laying_;
};

} // namespace thistlecap::mancala
