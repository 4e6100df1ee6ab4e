#pragma once

#include "engine/widgets/button.h"
#include "puzzle/tictactoe/rules.h"
#include "ui/theme.h"

namespace thistlecap::tictactoe {

Tint tintOf(char mark);
Picture pictureOf(char mark);

/// The wooden board: a button named "Slot" for each cell, the marks, and the lines that have scored.
class BoardView : public Component {
public:
    explicit BoardView(int size);

    Signal<int> tapped;

    Object& slot(int cell) const { return slots_[cell]->object(); }
    /// Drops a mark into a cell, which takes no more taps.
    void showMark(int cell, char mark);
    void showLine(const ScoredLine& line);

private:
    float pitch_;
    std::vector<Ref<Button>> slots_;
};

} // namespace thistlecap::tictactoe
