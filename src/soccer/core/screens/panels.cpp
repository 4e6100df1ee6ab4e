/*
 * Builds the pause, formation and result panels and ties their buttons to the `PauseManager` and
 * the formation choice. The pause and formation builders also store their panels in the
 * `PauseManager`, through which the result panel later closes an open formation choice. The result
 * panel is made empty at the start and filled when the match reports its result.
 */
#include "soccer/core/screens/panels.h"

#include "shell/sound/switches.h"
#include "soccer/core/formations.h"
#include "soccer/core/menus/screens/parts.h"
#include "soccer/core/scene_names.h"
#include "soccer/core/screens/summary.h"
#include "ui/effects.h"
#include "ui/outcome.h"
#include "ui/paint.h"
#include "ui/pause_panel.h"

#include <fmt/core.h>

namespace thistlecap::soccer {
namespace {

constexpr Vec2 formationCardSize{280, 350};
constexpr Vec2 resultCardSize{1000, 860};

// The one source of a card's place, used for the card itself and for the tick that marks it.
Vec2 placeOfFormation(int formation) {
    return {ui::spread(formation, FormationManager::formations, 306), 10};
}

void addFormationCard(Object& card, IngameFormation& choice, int formation) {
    // A press saves the formation at once; "Done" merely closes the panel.
    Button& button = ui::button(card, {}, placeOfFormation(formation),
                                [&choice, formation] { choice.saveNewFormationSetting(formation); },
                                {.size = formationCardSize, .tint = ui::plum});
    // Names count from 1 and have two digits: formation 0 is "BtnFormation-01".
    button.object().name = fmt::format("BtnFormation-{:02}", formation + 1);
    ui::drawing(frontOf(button), "formation",
                [&choice, formation](Painter& painter) {
                    // The requesting player is read when the card is painted, not when it is
                    // built, since one set of cards serves both players.
                    paintFormation(painter, formation, choice.formationChangeRequestID(), 236);
                })
        .object()
        .at(0, 26);
    ui::label(frontOf(button), std::string(FormationManager::getFormationString(formation)), {0, -130});
}

Object& addTick(Object& card) {
    Object& tick = ui::drawing(card, "tick", [](Painter& painter) {
                       ui::paintCoin(painter, {0, 0}, 42, ui::green, 6);
                   }).object();
    ui::picture(tick, "icons/check", {0, 0}, 56, ui::ink);
    return tick;
}

bool againstCpu(MatchResult result) {
    // A draw is false here even in a match against the CPU, so it takes the neutral title and tint
    // below.
    return result.outcome == Outcome::YouWin || result.outcome == Outcome::CpuWins;
}

std::string titleOf(MatchResult result) {
    if (againstCpu(result))
        return ui::Outcome::solo(result.outcome == Outcome::YouWin).title;
    // Has to come before the last line, as `winner()` is 0 for a draw and would give "Player 0
    // wins!".
    if (result.outcome == Outcome::Draw)
        return "It's a draw!";
    return fmt::format("Player {} wins!", result.winner());
}

Tint tintOf(MatchResult result) {
    if (againstCpu(result))
        return ui::Outcome::solo(result.outcome == Outcome::YouWin).tint;
    return result.winner() == 0 ? ui::thistle : ui::playerTint(result.winner());
}

void addWaysOn(ui::Panel& panel, PauseManager& pause, MatchResult result) {
    const auto add = [&panel](const char* name, const char* caption, float x, Tint tint, Action action) {
        ui::button(panel.card(), caption, {x, panel.foot()}, std::move(action),
                   {.size = {380, 116}, .tint = tint})
            .object()
            .name = name;
    };
    add("MenuBtn", "Menu", -210, ui::thistle, [&pause] { pause.leaveFor(sceneNames::menu); });
    // A tournament match is already in the bracket, so the way on replaces the replay.
    if (result.tournament)
        add("ContinueTournamentBtn", "Continue", 210, ui::green,
            [&pause] { pause.leaveFor(sceneNames::tournament); });
    else
        add("RestartBtn", "Play again", 210, ui::green, [&pause] { pause.restart(); });
}

// Adds a summary and buttons to the card at each call, so it is meant to run once for a panel.
void showResult(ui::Panel& panel, GlobalGameManager& manager, PauseManager& pause, MatchResult result) {
    // Unset in penalties, where no formation controls are built.
    if (pause.formationPlane)
        pause.formationPlane->close();
    panel.setTitle(titleOf(result), tintOf(result));
    // The same condition under which `settleMatch` pays, so the card grows only when there is a
    // prize to show.
    const bool paid = result.outcome == Outcome::YouWin;
    // Comes before `top()` and `foot()` are read, so that the summary and the buttons are placed
    // on the card at its final size.
    panel.resize(resultCardSize + Vec2(0, paid ? GameSummaryManager::prizeRoom : 0));
    panel.card().child("summary").at(0, panel.top()).add<GameSummaryManager>(manager);
    addWaysOn(panel, pause, result);
    // Confetti is for a person's win. `winner()` is 2 when the CPU wins, so that outcome needs a
    // test of its own.
    if (result.winner() != 0 && result.outcome != Outcome::CpuWins)
        ui::confetti(panel.behindCard());
    panel.open();
}

} // namespace

// `menuScene` is kept as a bare pointer until the menu button is pressed, so it must outlive the
// panel, as the constants in `sceneNames` do.
void addPauseControls(Scene& scene, Object& hud, PauseManager& pause, const char* menuScene) {
    ui::PausePanel& panel = ui::pausePanel(scene);
    shell::addSoundSwitches(*panel.switches);
    pause.pausePlane = panel.object();
    pause.restartButton = panel.restart;

    const auto bind = [](Button& button, const char* name, Action action) {
        button.object().name = name;
        button.clicked.add(std::move(action));
    };
    // The corner button toggles, while "Resume" can only end a pause.
    bind(ui::cornerButton(hud, "pause", Anchor::topLeft, {}), "PauseBtn", [&pause] { pause.togglePause(); });
    bind(*panel.resume, "ResumeBtn", [&pause] { pause.UnPauseGame(); });
    bind(*panel.restart, "RestartBtn", [&pause] { pause.restart(); });
    bind(*panel.menu, "MenuBtn", [&pause, menuScene] { pause.leaveFor(menuScene); });
}

void addFormationControls(Scene& scene, Object& hud, PauseManager& pause, int people) {
    ui::Panel& panel = ui::panel(scene, "Formation", {1640, 760});
    auto& choice = panel.object().add<IngameFormation>();
    // Lets `showResult` close this panel when the match ends.
    pause.formationPlane = choice;

    Label& requestedBy = ui::label(panel.card(), {}, {0, panel.top() - 32}, ui::cardText);
    for (int formation = 0; formation < FormationManager::formations; ++formation)
        addFormationCard(panel.card(), choice, formation);
    Object& tick = addTick(panel.card());
    ui::button(panel.card(), "Done", {0, panel.foot()}, [&choice] { choice.close(); }, {.tint = ui::green})
        .object()
        .name = "BtnDone";

    // The label starts empty and the tick without a place; both are set here, along with the
    // title's colour, whenever the choice changes.
    choice.changed.add([&] {
        requestedBy.text = fmt::format("(Player {})", choice.formationChangeRequestID());
        panel.setTitle("Formation", ui::playerTint(choice.formationChangeRequestID()));
        // Half a card less 20 puts the tick's centre at (120, 155) from the card's centre, just
        // inside a corner.
        tick.at(placeOfFormation(choice.chosen()) + formationCardSize / 2.f - 20.f);
    });

    // Each button opens the same panel, but for its own player: player 1 from the bottom left,
    // player 2 from the bottom right.
    for (int player = 1; player <= people; ++player) {
        const Vec2 corner = player == 1 ? Anchor::bottomLeft : Anchor::bottomRight;
        Button& button =
            ui::cornerButton(hud, "formation", corner, [&choice, player] { choice.open(player); });
        button.object().name = fmt::format("P{}-newFormationButton", player);
    }
}

void addResultPanel(Scene& scene, GlobalGameManager& manager, PauseManager& pause) {
    ui::Panel& panel = ui::panel(scene, "Result", resultCardSize);
    const auto show = [&panel, &manager, &pause](MatchResult result) {
        showResult(panel, manager, pause, result);
    };
    // Returns here so that the card is tied to one event only: `decided` in most matches, `closed`
    // in the main match.
    if (!manager.fixture.mainMatch)
        return manager.decided.add(panel, show);

    // The main match announces its result first, in the same words and colour that the card shows
    // later.
    manager.decided.add([](MatchResult result) {
        ui::announce(titleOf(result), tintOf(result), GlobalGameManager::resultDelay - 0.3f);
    });
    manager.closed.add(panel, show);
}

} // namespace thistlecap::soccer
