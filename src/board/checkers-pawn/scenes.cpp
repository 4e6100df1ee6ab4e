/*
 * Describes the two boards and builds a scene for each. Both go through build(), which sets up the
 * play frame, table, cards, pieces and rules; they differ in the Table and in how a restart loads
 * the scene again. The name under which a scene is listed must equal the one that its restart
 * loads.
 */
#include "engine/scene/scenes.h"
#include "board/checkers-pawn/game_manager.h"
#include "engine/render/still.h"
#include "shell/fader.h"
#include "shell/game.h"
#include "shell/game_frame.h"
#include "ui/screen.h"

namespace thistlecap::pawn_checkers {
namespace {

constexpr const char* twoPlayerScene = "Checkers1v1";
constexpr const char* fourPlayerScene = "Checkers4Players";

// The board with its rim ends at 480 + 28 = 508 from the centre, and a card 206 wide reaches in to
// 730 - 103 = 627, so they do not meet.
constexpr Table squareTable{.layout = OneVsOne,
                            .fieldSize = 120,
                            .rimWidth = 28,
                            .light = rgb(0xCFE8D8),
                            .dark = rgb(0x24566B),
                            .cardPlace = {-730, -320}};
// Sixteen fields and the rim fill the stage's height, less the slab's side below.
constexpr Table crossTable{.layout = FourPlayers,
                           .fieldSize = 64.5f,
                           .rimWidth = 13,
                           .light = rgb(0xF2D9AC),
                           .dark = rgb(0x5B3A4E),
                           .cardPlace = {404, -400}};

/// The rules in brief, once for each seat, beside the board to that player's right.
void addRules(Object& hud) {
    constexpr Vec2 offset{742, 250};
    for (const int turns : ui::seatTurns()) {
        const float angle = 90.f * static_cast<float>(turns);
        // Turning the signs and not the offset keeps each note 742 to the side and 250 up or down:
        // half a turn takes (742, -250) to (-742, 250). A quarter turn of the offset itself would
        // swap the two distances.
        Object& note = hud.child("rules").at(offset * rotated(Vec2(1, -1), angle)).turned(angle);
        ui::label(note, "Beat or die!", {0, 110}, {.size = 58, .color = ui::yellow.top, .shadow = ui::ink});
        ui::label(note,
                  "Drag a piece to move.\nCapture, and go again.\nA piece that misses\nits capture is lost.",
                  {0, -35}, {.size = 38, .color = ui::mist});
        note.add<Still>();
    }
}

void build(Scene& scene, const Table& table, Action restart) {
    const shell::PlayFrame frame = shell::addPlayFrame(scene, {.restart = std::move(restart)});
    ui::drawing(frame.hud, "Board", [table](Painter& painter) { table.paint(painter); })
        .object()
        .add<Still>();
    // Created before the pieces' object, but its component is added after the MoveController,
    // which the constructor needs.
    Object& cards = frame.hud.child("GameManager");
    auto& moves = frame.hud.child("Pieces").add<MoveController>(table);
    cards.add<GameManager>(moves, frame.result); // Which also seats the players.
    // Reads the seats that GameManager's constructor has just set, so it has to come after it.
    addRules(frame.hud);
}

void buildTwoPlayers(Scene& scene) {
    // The fader is added while the scene is built and captured by reference, so a restart uses the
    // one already there.
    build(scene, squareTable, [&fade = shell::addFader(scene)] { fade.FadeToLevel(twoPlayerScene); });
}

void buildFourPlayers(Scene& scene) {
    build(scene, crossTable, [] { scenes().load(fourPlayerScene); });
}

} // namespace

shell::Game twoPlayers() {
    return {.name = "Checkers 1v1",
            .tile = "checkers-pawn/tile-two",
            .players = "2 players",
            .scenes = {{twoPlayerScene, buildTwoPlayers}},
            .routes = {{twoPlayerScene, {}}}};
}

shell::Game fourPlayers() {
    return {.name = "Checkers 4 Players",
            .tile = "checkers-pawn/tile-four",
            .players = "4 players",
            .scenes = {{fourPlayerScene, buildFourPlayers}},
            .routes = {{fourPlayerScene, {}}}};
}

} // namespace thistlecap::pawn_checkers
