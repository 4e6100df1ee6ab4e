#pragma once

#include "puzzle/math/desk.h"
#include "ui/result_panel.h"

namespace thistlecap::math_game {

/// The result when the clock runs out, on the scores of the near side and the far one.
ui::Outcome timeUpOutcome(const std::array<int, 2>& scores, bool againstComputer);

/// Runs a duel: the questions, the answers by touch, key and computer, the clock and the result.
class GameManager : public Component {
public:
    struct Parts {
        std::array<Ref<Desk>, 2> desks;
        std::vector<Ref<Label>> questiontxt; ///< One for each side that reads it.
        Label& timetxt;
        ui::ResultPanel& game_over_panel;
    };

    GameManager(Settings settings, Parts parts);

    const Question& question() const { return question_; }
    const std::array<int, 2>& scores() const { return scores_; }

private:
    void onStart() override;
    void onFrame() override;
    void send_question();
    void answer(int side, int slot);
    void readKeys(int side);
    void for_ai() { attempt_ = planAttempt(set_.ai_difficult, rng()); }
    void stepComputer();
    void sonsahne();

    Settings set_;
    Parts parts_;
    Question question_;
    Attempt attempt_;
    std::array<int, 2> scores_{};
    float time_ = 60;
    bool game_over_ = false;
};

} // namespace thistlecap::math_game
