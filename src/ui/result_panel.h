#pragma once

#include "ui/outcome.h"
#include "ui/panel.h"

#include <optional>

namespace thistlecap::ui {

/// Names the winner, lists the scores, and offers "Menu" and "Play again".
class ResultPanel : public Panel {
public:
    ResultPanel();

    Ref<Button> menu;
    Ref<Button> again;

    /// Opens it on an outcome, in place of any that it shows. The card, with its table and buttons, faces the
    /// seat that `facing` turns to; unless a game says, the near edge, or else the first of the scene's seats
    /// (see `seatPlayers`). The headline and the reason below the rows are repeated for every other seat; the
    /// caption heads the rows alone.
    void show(const Outcome& outcome, std::optional<float> facing = {});

private:
    Routine ignoreStrayTaps();

    Ref<Object> confetti_;
    Ref<Object> contents_;
    Ref<Group> buttons_;
};

/// A closed result panel on a canvas of its own.
ResultPanel& resultPanel(Scene& scene, Action onMenu = {}, Action onAgain = {});

} // namespace thistlecap::ui
