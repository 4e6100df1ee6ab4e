#pragma once

#include "engine/input/key.h"
#include "puzzle/math/rules.h"
#include "ui/button.h"
#include "ui/readouts.h"

namespace thistlecap::math_game {

/// One player's score and row of answer buttons, named "answer 1a" to "answer 2c". The row takes one finger
/// at a time.
class Desk : public Component {
public:
    Desk(int player, bool computer);

    const std::array<Key, choiceCount> keys;
    /// A tap on an answer, by a finger that came down on the question shown.
    Signal<int> chosen;

    void show(const Question& question);
    /// Shows the score that an answer has led to, and marks its button as right or wrong until the next
    /// question.
    void judge(int slot, bool right, int score);

private:
    Tint tint_;
    Vec2 pointsPlace_;   ///< Where an answer's "+1" or "-1" rises, beside the score.
    Ref<Object> points_; ///< The last of them, while it shows.
    std::array<Ref<Button>, choiceCount> buttons_;
    Ref<ui::ScoreChip> score_;
};

} // namespace thistlecap::math_game
