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

    /// Opens it on an outcome, in place of any that it shows.
    void show(const Outcome& outcome);

private:
    Routine ignoreStrayTaps();

    Ref<Object> confetti_;
    Ref<Object> contents_;
    Ref<Group> buttons_;
};

/// A closed result panel on a canvas of its own.
ResultPanel& resultPanel(Scene& scene, Action onMenu = {}, Action onAgain = {});

} // namespace thistlecap::ui
