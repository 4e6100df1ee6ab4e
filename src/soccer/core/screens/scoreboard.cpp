/*
 * Builds the readouts above a match once, in the constructor, and then copies the match's state
 * into them in every late frame. The parts of a side that change are kept in sides_, at index side
 * - 1. The penalty lights are not among them: they read the PenaltyController's results themselves
 * whenever they are painted.
 */
#include "soccer/core/screens/scoreboard.h"

#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::soccer {
namespace {

// Distances from the middle of the screen.
constexpr float goalsAt = 215;
constexpr float barAt = 460;
constexpr float nameAt = 645;

constexpr Vec2 barSize{320, 28};
constexpr Color alarm = rgb(0xFF2E3A);

/// One light for each of a side's kicks: a green tick for a goal, a red cross for a miss.
void addLights(Object& parent, const PenaltyController& penalties, int side, Vec2 place) {
    // The penalties are held by reference, so they must outlive this drawing. The two pictures are
    // made once, here, and not at each painting.
    const auto paint = [&penalties, side, tick = Picture("icons/check"),
                        cross = Picture("icons/close")](Painter& painter) {
        const std::vector<bool>& results = penalties.resultsOf(side);
        for (int kick = 0; kick < PenaltyController::kicksEach; ++kick) {
            const Vec2 centre{ui::spread(kick, PenaltyController::kicksEach, 64), 0};
            // A kick without a result yet gets an empty socket: after two kicks, lights 0 and 1
            // are coins and the rest stay dark.
            if (kick >= std::ssize(results)) {
                painter.circle(centre, 25, ui::ink);
                painter.ring(centre, 25, 4, ui::plum.top);
                continue;
            }
            ui::paintCoin(painter, centre, 27, results[kick] ? ui::green : ui::red, 4);
            painter.picture(results[kick] ? tick : cross, {centre, Vec2(36)}, ui::ink);
        }
    };
    ui::drawing(parent, "lights", paint).object().at(place);
}

} // namespace

std::string nameOfSide(const GlobalGameManager& manager, int side) {
    const SideNames& names = manager.set.names;
    if (side == 1)
        return std::string(names.player1Name);
    return std::string(manager.fixture.gameMode == 0 ? names.cpuName : names.player2Name);
}

// addSide reads manager_, and members are initialised in the order of their declaration, so
// manager_ must stay declared before sides_.
Scoreboard::Scoreboard(GlobalGameManager& manager, TimeWarnings& warnings, Object& parent)
    : manager_(manager), warnings_(warnings),
      clock_(ui::plate(parent, {}, {0, 0})), sides_{addSide(parent, 1), addSide(parent, 2)} {}

Scoreboard::Side Scoreboard::addSide(Object& parent, int side) const {
    const float outwards = side == 1 ? -1 : 1;
    const Tint tint = ui::playerTint(side);
    ui::label(
        parent, nameOfSide(*manager_, side), {outwards * nameAt, 0},
        {.size = 54, .color = tint.light(), .align = side == 1 ? Align::Right : Align::Left, .width = 170});

    Side parts{.goals = ui::scoreChip(parent, tint, {outwards * goalsAt, 4})};
    // Looked up only here, so a PenaltyController must be on this object before the scoreboard is
    // made.
    if (const auto* penalties = object().get<PenaltyController>()) {
        addLights(parent, *penalties, side, {outwards * barAt, 0});
    } else {
        // The scale of -1 makes side 1's bar the mirror image of side 2's.
        Object& bar = parent.child("time bar").at(outwards * barAt, 0).scaled({outwards, 1, 1});
        parts.timeBar = bar.add<ui::Bar>(barSize, tint.top);
    }
    return parts;
}

void Scoreboard::onLateFrame() {
    const TurnState& state = manager_->state();
    clock_->text = ui::clockText(manager_->clock().secondsLeft);
    clock_->style.color = warnings_->clockRed() ? alarm : ui::cream.top;

    for (int side = 1; side <= 2; ++side) {
        const Side& parts = sides_[side - 1];
        const bool onTurn = state.mayPlay(side);
        if (manager_->set.showsGoals)
            parts.goals->set(state.tallyOf(side).goals);
        parts.goals->turn = onTurn ? ui::ScoreChip::Turn::Mine : ui::ScoreChip::Turn::None;
        // A side that has lights was given no bar.
        if (!parts.timeBar)
            continue;

        const Tint tint = ui::playerTint(side);
        parts.timeBar->amount = manager_->timeBar(side).left;
        parts.timeBar->fill = onTurn ? tint.top : mix(tint.side, ui::night, 0.4f);
        parts.timeBar->warning = onTurn && warnings_->barRed(side);
    }
}

} // namespace thistlecap::soccer
