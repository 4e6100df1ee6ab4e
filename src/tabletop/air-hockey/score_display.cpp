/*
 * Shows the score as two digits on a plate and, when both the mode and the points are known, as a
 * panel of lights on each side. The panels are made only in the constructor, so in any other match
 * their references stay empty and are tested before use.
 */
#include "tabletop/air-hockey/score_display.h"

#include "engine/animation/tween.h"
#include "ui/readouts.h"
#include "ui/screen.h"

namespace thistlecap::air_hockey {
namespace {

constexpr float plateWidth = 220;
constexpr Color baseColor = ui::cream.top;
constexpr Color scoreColor = ui::yellow.top;

float panelWidth(int points, bool cpu) {
    // The computer's panel is 40 wider: 370 instead of 330 in a match to five.
    const float width = points == 3 ? 270 : points == 5 ? 330 : 420;
    return cpu ? width + 40 : width;
}

} // namespace

UiScoreScript::UiScoreScript(std::optional<GameMode> mode, std::optional<int> points) {
    ui::plate(object(), "-", {0, 0}, plateWidth);
    for (const int player : {1, 2}) {
        digits_[player - 1] =
            ui::label(object(), "0", {endOf(player) * 56, 0}, {.size = 76, .color = baseColor});
        if (!mode || !points)
            continue;
        const bool cpu = player == 2 && mode == GameMode::OnePlayer;
        const std::string name = tabletop::sideName(player, cpu);
        const float width = panelWidth(*points, cpu);
        // Half of both widths plus 18 leaves a gap of 18 beside the plate. At a width of 330 the
        // centre is (220 + 330) / 2 + 18 = 293 from the middle.
        Object& panel =
            object().child("score " + name).at(endOf(player) * ((plateWidth + width) / 2 + 18), 4);
        lights_[player - 1] = panel.add<tabletop::PointLights>(name, ui::playerTint(player), *points, width);
    }
}

void UiScoreScript::ResetUIScore() {
    for (const Ref<Label>& digit : digits_)
        digit->text = "0";
    for (const Ref<tabletop::PointLights>& lights : lights_)
        if (lights)
            lights->show(0);
}

// Changes the digit only; the lights are reached through lightsOf(). The digit jumps to 1.25 times
// its size and shrinks back, and its colour returns when that is done.
void UiScoreScript::UpdateUIScore(int player, int score) {
    Label& digit = *digits_[player - 1];
    digit.text = std::to_string(score);
    digit.style.color = scoreColor;
    tween::scale(digit.object().scaled(1.25f), 1, 0.2f).ease(Ease::Linear).onComplete([&digit] {
        digit.style.color = baseColor;
    });
}

} // namespace thistlecap::air_hockey
