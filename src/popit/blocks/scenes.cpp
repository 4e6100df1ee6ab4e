/*
 * Assembles the menu and the play scene. buildGame reads the number of players from the store,
 * then gives each an area with a floor and camera, a frame on the HUD, and an entry in the
 * referee's signs. A cleared area reports to the referee by signal, while the frame's rim reads
 * the area's progress as it paints. Players count from 1, but tasks and signs are indexed from 0.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/store/store.h"
#include "popit/blocks/area.h"
#include "popit/blocks/keys.h"
#include "popit/blocks/piece.h"
#include "popit/blocks/referee.h"
#include "shell/game_frame.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace thistlecap::popit_blocks {
namespace {

constexpr const char* title = "Pop-it Blocks";
constexpr const char* tile = "popit-blocks/tile";
constexpr const char* menuScene = "PopitBlocksMenu";
constexpr const char* playScene = "PopitBlocks";

constexpr float cellSize = 102; // On the stage.
constexpr float visibleRows = rowsInReach + 0.3f;
// The areas share one world. The widest board is 12 units, so a pitch of 30 keeps each out of the
// others' cameras.
constexpr float areaPitch = 30;
constexpr int soloVariants = 6;
constexpr Color velvet = rgb(0x4A1F4F);

/// One or two players clear a tall stack. Three or four, with less room each, clear five small boards.
struct Task {
    BoardSize size;
    int boards;
};
// In bubbles, that is 12 x 16 = 192 for one player, 8 x 16 = 128 each for two, and five boards of
// 4 x 8, 160 in all, each for three or four.
constexpr std::array<Task, 4> tasks{{{{3, 4}, 1}, {{2, 4}, 1}, {{1, 2}, 5}, {{1, 2}, 5}}};

void buildMenu(Scene& scene) {
    shell::GameMenu menu(
        scene, title, tile,
        "Tap or swipe to pop. A block bursts once all its bubbles are down. Clear them first!");
    menu.oneToFourPlayers(playersKey, playScene);
}

SahneKontrol& addArea(Scene& scene, int player, int players) {
    const Task task = tasks[players - 1];
    // For one player this is 12 * 102 + 16 = 1240 wide and 8.3 * 102 = 846.6 high. The camera
    // shows 8.3 units in that height, so that a cell measures 102.
    const Vec2 size = Vec2(task.size.columns(), visibleRows) * cellSize + Vec2(16, 0);
    Object& area = scene.add("area")
                       .tagged("anabolgeP" + std::to_string(player))
                       .at(areaPitch * static_cast<float>(player - 1), 0);
    // Ten high and centred on -5, its top is at y = 0, where boards stand.
    area.child("floor").at(0, -5).add<BoxCollider>(Vec3(areaPitch, 10, 2));

    // The view runs from y = -0.16 to 8.14, so the eight rows in reach fit with a thin margin.
    auto& camera = area.child(player == 1 ? "MainCamera" : "Camera")
                       .at(0, visibleRows / 2 - 0.16f, -20)
                       .add<Camera>(Camera::Orthographic{visibleRows / 2});
    camera.viewport =
        Rect{{ui::spread(player - 1, players, 1900.f / static_cast<float>(players)), -66}, size};
    camera.background = velvet;
    return area.add<SahneKontrol>(camera, task.size, task.boards);
}

/// The rim of an area, with a gauge or a lamp for each board, and what shows on it at the end.
FinishGamePopitGame3::Signs addFrame(Object& hud, const SahneKontrol& area, Tint tint) {
    const Rect window = *area.camera.viewport;
    Object& frame = hud.child("frame").at(window.centre);
    Object& cup = ui::picture(frame, "common/trophy", {0, 90}, 340).object().hide();
    cup.add<ui::PopIn>();
    Object& cover = ui::drawing(frame, "cover", [window](Painter& painter) {
                        painter.box({.size = window.size}, 0, ui::ink.withAlpha(0.7f));
                    }).object();
    // The drawing holds a reference to the area, which must therefore live as long as the frame.
    ui::drawing(frame, "rim", [window, &area, tint](Painter& painter) {
        const Rect gauge = ui::paintWindowRim(painter, window.size, tint);
        if (area.boards == 1)
            return ui::paintBar(painter, gauge, area.progress(), ui::cream.top);
        for (int board = 0; board < area.boards; ++board) {
            // A lamp lights when its board's turn comes: with one of five boards gone, 0.2 * 5 = 1
            // lights lamps 0 and 1. The 0.01 absorbs rounding.
            const bool lit =
                area.progress() * static_cast<float>(area.boards) >= static_cast<float>(board) - 0.01f;
            painter.circle(gauge.centre + Vec2(ui::spread(board, area.boards, 54), 0), 17,
                           lit ? ui::cream.top : ui::ink);
        }
    });
    return {area, cup, cover.hide()};
}

/// Never the same area twice running.
int drawSoloVariant() {
    int variant = rng().below(soloVariants);
    // If 5 was last and is drawn again, (5 + 1) % 6 gives 0.
    if (variant == store().getInt(lastAreaKey))
        variant = (variant + 1) % soloVariants;
    store().set(lastAreaKey, variant);
    return variant;
}

void buildGame(Scene& scene) {
    // The clamp also keeps the index into tasks within its four entries.
    const int players = std::clamp(store().getInt(playersKey), 1, 4);
    const shell::PlayFrame frame = shell::addPlayFrame(scene, {.menuScene = menuScene});
    physics().gravity = {0, -30, 0};
    Object& top = ui::pinned(frame.hud, Anchor::top, {0, -66});
    party::CountdownClock& clock = party::addClock(top, party::timerControl4);
    clock.object().hide();
    auto& referee = scene.add("Referee").add<FinishGamePopitGame3>(clock, frame.result);

    // One draw serves all players, so they start on the same board; each area draws its later
    // boards for itself.
    const int variant = players == 1 ? drawSoloVariant() : rng().below(sharedVariants);
    for (int player = 1; player <= players; ++player) {
        SahneKontrol& area = addArea(scene, player, players);
        area.cleared.add([&referee, player] { referee.declare(player); });
        referee.signs.push_back(addFrame(frame.hud, area, ui::playerTint(player)));
        // The cup's reference is captured by value, because signs may move its entries as it
        // grows.
        if (area.boards > 1) // Five boards earn a cup, even under a loser's cover.
            area.cleared.add([cup = referee.signs.back().cup] { cup->show(); });
        // The board's foot starts at 8.3, just above the view's top, so the board falls into
        // sight.
        area.after(0.5f, [&area, variant] { area.addBoard(variant, visibleRows); });
    }
    if (players == 1)
        referee.after(2, [&clock] { clock.object().show(); });
    else
        ui::label(top, "First to clear them all wins", {0, 0}, {.size = 52, .color = ui::mist});
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–4 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildGame}},
            .routes = {{playScene, {"1 player"}}, {playScene, {"4 players"}}}};
}

} // namespace thistlecap::popit_blocks
