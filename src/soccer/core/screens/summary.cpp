#include "soccer/core/screens/summary.h"

#include "soccer/core/look/badges.h"
#include "soccer/core/screens/scoreboard.h"
#include "soccer/core/teams.h"
#include "ui/paint.h"
#include "ui/screen.h"

#include <fmt/core.h>

namespace thistlecap::soccer {
namespace {

constexpr float scoreY = -100;
constexpr float firstRowY = -298;
constexpr float rowPitch = 92;
constexpr float prizeY = firstRowY - 3 * rowPitch;
constexpr float columnX = 300;
constexpr float scoreSize = 140;
constexpr float colonGap = 48; // From the middle of the score to each side's goals.
constexpr Color sand = rgb(0xF1E4CA);

/// One side's goals, beside the colon in the middle: marked, as on the score chips, for those across.
void addGoals(Object& card, int side, int goals) {
    const bool left = side == 1;
    ui::label(card, std::to_string(goals), {left ? -colonGap : colonGap, scoreY},
              {.size = scoreSize,
               .color = ui::ink,
               .align = left ? Align::Right : Align::Left,
               .width = 160,
               .dieMark = true})
        .object()
        .name = "goals " + std::to_string(side);
}

} // namespace

GameSummaryManager::GameSummaryManager(const GlobalGameManager& manager) {
    const Tally& left = manager.state().player;
    const Tally& right = manager.state().opponent;
    addTeam(manager, 1);
    addTeam(manager, 2);
    addGoals(object(), 1, left.goals);
    ui::label(object(), ":", {0, scoreY}, {.size = scoreSize, .color = ui::ink});
    addGoals(object(), 2, right.goals);
    if (manager.result()) {
        // A match ends only when the time or the penalties run out: say which, between the two names.
        ui::label(object(), manager.fixture.isPenaltyKick ? "Penalties over" : "Time's up", {0, scoreY - 120},
                  {.size = 44, .color = ui::ink, .width = 360});
    }

    addRow("Shots", left.shoots, right.shoots, firstRowY);
    addRow("Passes", left.passes, right.passes, firstRowY - rowPitch);
    addRow("Shots on goal", left.shootToGate, right.shootToGate, firstRowY - 2 * rowPitch);
    // The prize has a line of its own below the table, on a card made taller for it.
    if (manager.result() && manager.result()->outcome == Outcome::YouWin) {
        ui::picture(object(), "common/coin", {-62, prizeY}, 56);
        ui::label(object(), fmt::format("+{}", winnerPrize), {32, prizeY},
                  {.size = 52, .color = ui::yellow.side});
    }
}

void GameSummaryManager::addTeam(const GlobalGameManager& manager, int side) {
    const Vec2 place{side == 1 ? -columnX : columnX, scoreY};
    const Tint tint = ui::playerTint(side);
    Object& team =
        ui::drawing(object(), "team", [tint](Painter& painter) { ui::paintCoin(painter, {}, 78, tint, 9); })
            .object()
            .at(place);
    // The badge that the side's discs wore.
    ui::picture(team, badgeOf(wornTeam(side, manager.state().againstCpu())), {}, 128).object().name =
        "badge " + std::to_string(side);
    ui::label(object(), nameOfSide(manager, side), place - Vec2(0, 120), {.size = 44, .color = tint.side});
}

void GameSummaryManager::addRow(const char* caption, int left, int right, float y) {
    const auto paint = [](Painter& painter) { painter.box({.size = {800, 78}}, 28, sand); };
    Object& row = ui::drawing(object(), caption, paint).object().at(0, y);
    ui::label(row, caption, {0, 0}, ui::cardText);
    ui::label(row, std::to_string(left), {-columnX, 0},
              {.size = 56, .color = ui::playerTint(1).side, .dieMark = true});
    ui::label(row, std::to_string(right), {columnX, 0},
              {.size = 56, .color = ui::playerTint(2).side, .dieMark = true});
}

} // namespace thistlecap::soccer
