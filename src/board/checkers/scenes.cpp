/*
 * Builds the menu and play scenes and describes the game to the shell. The menu stores the number
 * of players before it loads the play scene, since the game controller reads it once, when it is
 * made. In the play scene the sounds and the controller come first, because the board and the look
 * panel take references to them. Play begins only when the look panel starts it.
 */
#include "engine/scene/scenes.h"
#include "board/checkers/look_choice.h"
#include "board/checkers/view/art.h"
#include "board/checkers/view/board_controller.h"
#include "board/checkers/view/camera_controller.h"
#include "board/checkers/view/info_panel.h"
#include "board/checkers/view/ui_view_controller.h"
#include "engine/store/store.h"
#include "shell/game.h"
#include "shell/game_frame.h"

namespace thistlecap::checkers {
namespace {

constexpr const char* title = "Checkers";
constexpr const char* tile = "checkers/tile";

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Jump over the other side's pieces to take them all. If you can jump, you must!");
    menu.playerCounts({1, 2}, [](int players) {
        // One player is stored as 0 and two as 2, because the controller reads 0 as a game against
        // the computer.
        store().set(playersKey, players == 1 ? 0 : players);
        scenes().load(playScene);
    });
}

void addCamera(Scene& scene, Object& hud, UiViewController& view) {
    auto& camera = scene.add("MainCamera").add<Camera>(Camera::Perspective{});
    auto& rig = ui::canvas(scene, "Rotate field", ui::order::backdrop + 1).add<CameraController>(camera);
    ui::cornerButton(hud, "camera", Anchor::topRight, [&rig] { rig.SetCameraState(); });
    Button& reset = ui::cornerButton(
        hud, "undo", Anchor::topRight, [&rig] { rig.ResetCamera(); }, 1);
    // The reset button and the turn display both follow the camera's state through this event, so
    // a reset must raise it too if they are to keep up.
    rig.stateChanged.add([&reset, &view](bool perspective) {
        reset.object().setShown(perspective);
        view.InitCurrentTurnObjects(perspective);
    });
}

void buildGame(Scene& scene) {
    scene.add("DataConfig").add<DataConfig>();
    auto& audio = scene.add("Audio").add<AudioController>();
    auto& game = scene.add("Game").add<GameController>(audio);
    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.menuScene = menuScene, .restart = [&game] { game.Restart(); }});

    Object& board = scene.add("Board");
    addBoardArt(board);
    board.add<BoardController>().furnish(game, audio);

    // Added here so that it sits under the frame's `hud`. Left to `Instance`, it would be made as
    // a separate object in the scene.
    auto& view = frame.hud.child("Sides").add<UiViewController>();
    view.furnish(frame.result);
    addCamera(scene, frame.hud, view);

    auto& info = scene.add("Info").add<InfoPanel>();
    ui::cornerButton(
        frame.hud, "help", Anchor::topLeft, [&info] { info.ShowInfoPanel(); }, 1);
    // Comes after the board and the view, because its panel opens at once and its choice leads to
    // `StartGame`, which uses both.
    scene.add("Look choice").add<LookChoice>(game, audio);
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–2 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildGame}},
            .routes = {{playScene, {"1 player", "Black"}}, {playScene, {"2 players", "White"}}}};
}

} // namespace thistlecap::checkers
