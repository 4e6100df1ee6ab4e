/*
 * Runs a timed duel in which both sides race for the same question. Taps, keys and the computer's
 * tries all end in one method that scores the answer and, if it is right, puts a new question to
 * both desks. The frame update drives the clock, the keys and the computer, and holds all three
 * during the countdown, a pause and after the end.
 */
#include "puzzle/math/duel.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/game_time.h"
#include "shell/countdown.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::math_game {

GameManager::GameManager(Settings settings, Parts parts) : set_(settings), parts_(std::move(parts)) {
    for (const int side : {0, 1})
        parts_.desks[side]->chosen.add(*this, [this, side](int slot) {
            answer(side, slot);
            if (set_.AI) // A tap, even a wrong one, makes the computer think again.
                for_ai();
        });
}

void GameManager::onStart() {
    // onFrame() does nothing at a scale of 0, so a scale left over from a pause would keep the
    // clock from starting.
    gameTime().scale = 1;
    send_question();
}

void GameManager::send_question() {
    question_ = drawQuestion(set_, rng());
    if (set_.AI)
        for_ai();
    for (const Ref<Desk>& desk : parts_.desks)
        desk->show(question_);
    for (const Ref<Label>& label : parts_.questiontxt) {
        label->text = question_.text;
        tween::punchScale(label->object(), Vec3(0.15f), 0.25f, 5);
    }
}

void GameManager::answer(int side, int slot) {
    if (game_over_)
        return;
    const bool right = slot == question_.result_id;
    scores_[side] += right ? 1 : -1;
    // The verdict comes before the new question, because Desk::show() finishes the button's
    // animations; in the other order the new question would wear the old verdict's colour.
    parts_.desks[side]->judge(slot, right, scores_[side]);
    ui::playEffect(right ? "common/correct" : "common/wrong", 0.4f);
    if (right)
        send_question();
}

void GameManager::onFrame() {
    if (!shell::GeriSayimAudio::GerisayimBitti() || game_over_ || gameTime().scale == 0)
        return;
    if (time_ <= 0)
        return sonsahne();
    time_ -= gameTime().delta;
    // The cast drops the fraction, so "0" shows throughout the last second, while answers still
    // count.
    parts_.timetxt.text = std::to_string(static_cast<int>(time_));
    readKeys(0);
    if (set_.AI)
        stepComputer();
    else
        readKeys(1);
}

void GameManager::readKeys(int side) {
    // Stops at the first key pressed: a right answer replaces the question, and a second key in
    // the same frame would be judged against the new one.
    for (int slot = 0; slot < choiceCount; ++slot)
        if (input().keyPressed(parts_.desks[side]->keys[slot]))
            return answer(side, slot);
}

void GameManager::stepComputer() {
    if (attempt_.delay > 0) {
        attempt_.delay -= gameTime().delta;
    } else if (attempt_.right) {
        answer(1, question_.result_id);
    } else {
        // Adding 1 or 2 modulo 3 always lands on a wrong slot: from slot 2 it gives 0 or 1.
        if (missCosts(set_.ai_difficult, rng()))
            answer(1, (question_.result_id + decorRng().between(1, 2)) % choiceCount);
        // Without a new plan the delay would stay spent and the computer would try again on the
        // next frame.
        for_ai();
    }
}

ui::Outcome timeUpOutcome(const std::array<int, 2>& scores, bool againstComputer) {
    const std::vector all(scores.begin(), scores.end());
    // Against the computer, the rows say which is whose, as the person and robot on the desks do.
    if (againstComputer && all[0] != all[1])
        return ui::Outcome::solo(all[0] > all[1], "Time ran out", all, {"You", "CPU"});
    const ui::Outcome::Names names =
        againstComputer ? ui::Outcome::Names{"You", "CPU"} : ui::Outcome::Names{};
    return ui::Outcome::highestWhenTimeRanOut(all, {"point", "points"}, names);
}

void GameManager::sonsahne() {
    // Set at once, so that the scores stand still and this runs only once during the second before
    // the panel.
    game_over_ = true;
    ui::announceToAll("Time's up!", ui::thistle, 0.8f);
    const ui::Outcome outcome = timeUpOutcome(scores_, set_.AI);
    after(1, [this, outcome] { parts_.game_over_panel.show(outcome); });
}

} // namespace thistlecap::math_game
