#pragma once

#include "engine/render/label.h"
#include "ui/game_menu.h"

namespace thistlecap::shell {

/// A number that is chosen with two arrows, and stored. It starts at the first of its values.
class ArrowChoice : public Component {
public:
    /// Its object is a row of a menu, which it fills.
    ArrowChoice(std::string key, std::vector<int> values);

    /// Right arrow and left arrow.
    void sagok() { choose(kackerebas_ + 1); }
    void solok() { choose(kackerebas_ - 1); }

private:
    void onStart() override { choose(0); }
    void choose(int index);

    std::string key_;
    std::vector<int> values_;
    Label& sayikackere_;
    int kackerebas_ = 0;
};

/// Adds a heading and such a choice to a menu.
void addArrowChoice(ui::GameMenu& menu, std::string heading, std::string key, std::vector<int> values);

} // namespace thistlecap::shell
