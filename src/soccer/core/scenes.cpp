/*
 * Assembles a match scene from its parts and lists the game's scenes for the shell. The manager
 * comes first, because its fixture decides between open play and penalties and nearly everything
 * else is built around it. The pieces follow, and then the controls, which hang on the manager's
 * own object as the referee.
 */
#include "soccer/core/scenes.h"

#include "shell/countdown.h"
#include "shell/game.h"
#include "soccer/core/match/match_sounds.h"
#include "soccer/core/menus/scenes.h"
#include "soccer/core/pieces/cpu_team.h"
#include "soccer/core/pieces/goalkeeper.h"
#include "soccer/core/pieces/player_teams.h"
#include "soccer/core/pulses.h"
#include "soccer/core/rules/turn_order.h"
#include "soccer/core/scene_names.h"
#include "soccer/core/screens/goal_banner.h"
#include "soccer/core/screens/panels.h"
#include "soccer/core/screens/pieces.h"
#include "soccer/core/screens/scoreboard.h"
#include "soccer/core/screens/table.h"
#include "soccer/core/tags.h"
#include "ui/screen.h"

namespace thistlecap::soccer {
namespace {

constexpr std::array teamTags{tags::player1, tags::player2, tags::cpu};

/// Two goals, and five discs a side, which start in the first formation.
void layOutOpenPlay(Scene& scene, GlobalGameManager& manager) {
    addTable(scene, {});
    addBall(scene, manager, ballStartingPosition);
    for (const char* tag : teamTags) {
        // A slot at x = -6 stays there for side 1 and goes to x = 6 for a tag of the other side; y
        // is the same for both.
        const Vec2 mirror{ownerOf(tag) == 1 ? 1 : -1, 1};
        for (int slot = 0; slot < FormationManager::slots; ++slot)
            addDisc(scene, manager, tag, Vec2(FormationManager::getPositionInFormation(0, slot)) * mirror);
    }
}

/// Arrows above and below the keeper, which tell its player to drag it.
Object& addKeeperHint(Object& keeper) {
    // A child of the keeper, so it moves along with the disc while it is dragged. It starts
    // hidden, and `penaltyHelperArrow` is how the keeper's controller reaches it.
    Object& hint = keeper.child("PenaltyHelperArrow").hide();
    ui::picture(hint, "icons/up", {0, 2.2f}, 1.9f, ui::yellow.top);
    ui::picture(hint, "icons/down", {0, -2.3f}, 1.9f, ui::yellow.top);
    ui::label(hint, "Drag to save!", {-1, 4.6f}, {.size = 1.15f, .color = ui::cream.top, .shadow = ui::ink});
    hint.add<HeartBeatAnimationEffect>(1.12f);
    return hint;
}

/// One wide goal, and one disc a side, which kicks and keeps goal by turns.
void layOutPenalties(Scene& scene, GlobalGameManager& manager) {
    TableLayout layout{.goalWidth = 10.4f, .oneGoal = true};
    // Centres the pitch on the height of the penalty spots, y = -1, which the ball, the kicker and
    // the keeper share.
    layout.pitch.centre.y = penaltyKickBallPosition.y;
    const GoalTriggers goals = addTable(scene, layout);
    // Added before the discs, since each keeper takes a reference to it, and after the table,
    // which supplies its goal triggers.
    auto& penalties = manager.object().add<PenaltyController>(manager);
    penalties.playerGoalTrigger = goals.playerGoal;
    penalties.opponentGoalTrigger = goals.opponentGoal;

    addBall(scene, manager, penaltyKickBallPosition);
    for (const char* tag : teamTags) {
        // Side 1 kicks first: its disc starts at x = 0, the ball lies at 5 and the other side's
        // disc stands at 13.
        Object& disc = addDisc(scene, manager, tag, penaltyDestination(ownerOf(tag), 1));
        auto& keeper = disc.add<GoalKeeperController>(manager, penalties);
        if (ownerOf(tag) == 1)
            keeper.penaltyHelperArrow = addKeeperHint(disc);
    }
}

void addControls(Scene& scene, GlobalGameManager& manager) {
    Object& referee = manager.object();
    Object& hud = ui::canvas(scene, "HUD");
    // The order follows the references: the scoreboard needs the warnings, and the countdown needs
    // the scoreboard's clock plate.
    auto& warnings = referee.add<TimeWarnings>(manager);
    auto& scoreboard = referee.add<Scoreboard>(manager, warnings, hud.child("scoreboard").at(0, 470));
    addGoalBanner(manager);

    shell::GeriSayimAudio& countdown = shell::addCountdown(scene);
    countdown.timerVarise = scoreboard.clockPlate();
    countdown.letTouchesThrough();

    // Later panels lie over earlier ones.
    auto& pause = referee.add<PauseManager>(manager);
    // Penalties have one disc a side and so no formation to choose; `formationPlane` then stays
    // unset. Against the CPU one person gets a button, otherwise two do.
    if (!manager.fixture.isPenaltyKick)
        addFormationControls(scene, hud, pause, manager.fixture.gameMode == 0 ? 1 : 2);
    addResultPanel(scene, manager, pause);
    addPauseControls(scene, hud, pause, sceneNames::menu);
}

} // namespace

void buildMatch(Scene& scene, const MatchSet& set) {
    constexpr float penaltyAimSpread = 1.5f; // Wide enough to get round a keeper who stands still.

    ui::backdrop(scene);
    auto& manager = scene.add("GameController").tagged("GameController").add<GlobalGameManager>(set);
    manager.object().add<MatchSounds>(manager);
    scene.add("playerAI").tagged("playerAI").add<PlayerAI>(manager);
    auto& cpu = scene.add("opponentAI").tagged("opponentAI").add<OpponentAI>(manager);

    // Asks the fixture and not the scene's name, because a stored choice can also ask for
    // penalties.
    if (manager.fixture.isPenaltyKick) {
        layOutPenalties(scene, manager);
        cpu.discSize = penaltyAimSpread;
    } else {
        layOutOpenPlay(scene, manager);
    }
    addControls(scene, manager);
}

shell::Game game() {
    std::vector<SceneEntry> entries = menuScenes();
    // Both scenes share one builder and the default set; `readFixture` tells them apart by name.
    for (const char* name : {sceneNames::match, sceneNames::penalties})
        entries.push_back({name, [](Scene& scene) { buildMatch(scene); }});
    return {.name = "Table Soccer",
            .tile = "soccer/tile",
            .players = "1–2 players",
            .scenes = std::move(entries),
            .routes = {{sceneNames::match, {"gameMode_1", "Btn-Start"}}}};
}

} // namespace thistlecap::soccer
