#include "puzzle/math/desk.h"

#include "engine/animation/tween.h"
#include "ui/effects.h"
#include "ui/screen.h"

#include <fmt/core.h>

namespace thistlecap::math_game {

namespace {

constexpr float pitch = 440;
constexpr Vec2 answerSize{410, 200};
constexpr Vec2 computerAnswerSize{410, 140};
constexpr Vec2 scorePlace{-800, 0};

} // namespace

Desk::Desk(int player, bool computer)
    : keys(player == 1 ? std::array{Key::A, Key::S, Key::D} : std::array{Key::J, Key::K, Key::L}),
      tint_(ui::playerTint(player)),
      // On the side of the score towards the blackboard: the computer's desk lies upright at the top edge.
      pointsPlace_(scorePlace + Vec2(0, computer ? -200 : 80)) {
    const Vec2 size = computer ? computerAnswerSize : answerSize;
    // Each player answers with one finger: pressing every answer at once must not score.
    object().add<TouchArea>(size + Vec2((choiceCount - 1) * pitch, 0)).oneFingerAtATime = true;
    const std::string_view keyNames = player == 1 ? "ASD" : "JKL";
    for (int slot = 0; slot < choiceCount; ++slot) {
        Button& button = ui::button(
            object(), "?", {ui::spread(slot, choiceCount, pitch), 0}, [this, slot] { chosen(slot); },
            {.size = size, .tint = tint_, .textSize = computer ? 80.f : 112.f, .dieMark = true, .sound = {}});
        button.object().name = fmt::format("answer {}{}", player, "abc"[slot]);
        button.interactable = !computer;
        ui::ButtonFace& face = ui::faceOf(button);
        face.greysOut = false;
        if (!computer)
            ui::label(face.object(), std::string(1, keyNames[slot]), {-168, -66},
                      {.size = 36, .color = tint_.light()});
        buttons_[slot] = button;
    }
    score_ = ui::scoreChip(object(), tint_, scorePlace, computer ? "icons/robot" : "icons/person");
    score_->object().scaled(1.25f);
}

void Desk::show(const Question& question) {
    for (int slot = 0; slot < choiceCount; ++slot) {
        // A new question looks new: no answer keeps the colour or the shake of a verdict on the last.
        tween::finishAll(buttons_[slot]->object());
        ui::faceOf(*buttons_[slot]).setCaption(std::to_string(question.choices[slot]));
        // A finger that came down on the last question answers nothing, and risks nothing.
        buttons_[slot]->letGo();
    }
}

void Desk::judge(int slot, bool right, int score) {
    score_->set(score);
    score_->label().style.color = score < 0 ? ui::red.top : ui::cream.top;

    Object& button = buttons_[slot]->object();
    const Tint verdict = right ? ui::green : ui::stone;
    tween::value(button, 0, 1, 0.4f, [&face = ui::faceOf(*buttons_[slot]), verdict, own = tint_](float t) {
        face.style.tint = {mix(verdict.top, own.top, t), mix(verdict.side, own.side, t)};
    }).ease(Ease::InCubic);
    // The points go by the score, where they stay clear of the answers to the next question, and each takes
    // the place of the last.
    if (points_)
        points_->destroy();
    points_ = ui::floatText(right ? "+1" : "-1", object().toWorld(Vec3(pointsPlace_, 0)),
                            right ? ui::green.light() : ui::red.light(), eulerAngles(object().rotation()).z);
    if (right)
        ui::burst(stagePosition(score_->object()), ui::green.top, 120);
    else
        tween::shakePosition(button, {16, 0, 0}, 0.3f, 22);
}

} // namespace thistlecap::math_game
