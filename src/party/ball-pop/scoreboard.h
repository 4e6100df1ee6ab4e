#pragma once

#include "engine/scene/object.h"
#include "ui/readouts.h"

namespace thistlecap::ball_pop {

/// Keeps the stored scores and their chips in step.
class Scoreboard : public Component {
public:
    /// One chip for each player. With a target, the chip shows that too.
    Scoreboard(std::vector<Ref<ui::ScoreChip>> chips, int target)
        : chips_(std::move(chips)), target_(target) {}

    int players() const { return static_cast<int>(chips_.size()); }
    int target() const { return target_; }
    std::vector<int> scores() const;
    ui::ScoreChip& chip(int player) const { return *chips_[player - 1]; }

    /// Returns how much the player's score changed: a bomb takes no more than there is.
    int countPop(int player, bool bomb);
    void reset();
    /// Makes the scores final: the result is read from them, so no later pop may count.
    void freeze() { frozen_ = true; }
    bool frozen() const { return frozen_; }

private:
    void set(int player, int score);

    std::vector<Ref<ui::ScoreChip>> chips_;
    int target_;
    bool frozen_ = false;
};

} // namespace thistlecap::ball_pop
