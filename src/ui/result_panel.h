#pragma once

#include "ui/outcome.h"
#include "ui/panel.h"

namespace thistlecap::ui {

/// Names the winner, lists the scores, and offers "Menu" and "Play again".
class ResultPanel : public Panel {
public:
    ResultPanel();

    Ref<Button> menu;
    Ref<Button> again;

    /// Where the players sit round the screen, as the angles that turn a text to face each: 0 at the near
    /// edge, 180 at the far one, 90 and -90 at the sides. The headline is shown to every seat. Unless a game
    /// says otherwise, there is only the near edge.
    void seat(const std::vector<float>& facings);

    /// Opens it on an outcome, in place of any that it shows. The card, with its table and buttons, faces the
    /// seat that `facing` turns to.
    void show(const Outcome& outcome, float facing = 0);

private:
    Routine ignoreStrayTaps();

    std::vector<int> seats_{0}; ///< In quarter turns.

    Ref<Object> confetti_;
    Ref<Object> contents_;
    Ref<Group> buttons_;
};

/// A closed result panel on a canvas of its own.
ResultPanel& resultPanel(Scene& scene, Action onMenu = {}, Action onAgain = {});

} // namespace thistlecap::ui
