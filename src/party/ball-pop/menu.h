#pragma once

#include "engine/render/label.h"

namespace thistlecap::ball_pop {

/// The menu's choice of how long a game lasts. It starts at 30 s.
class GAME4mENU : public Component {
public:
    explicit GAME4mENU(Label& sayikackere) : sayikackere_(sayikackere) {}

    /// Right arrow and left arrow.
    void sagok() { choose(kackerebas_ + 1); }
    void solok() { choose(kackerebas_ - 1); }

private:
    void onStart() override { choose(0); }
    void choose(int index);

    Label& sayikackere_;
    int kackerebas_ = 0;
};

} // namespace thistlecap::ball_pop
