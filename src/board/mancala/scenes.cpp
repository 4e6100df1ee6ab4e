/*
 * Builds the menu scene and the board scene and wires their parts together. A menu button writes
 * its choice to the shared PlayerData and then changes scene; buildGame reads it back as a
 * configuration, which settles who plays, which way the counts face and whether the tutorial runs.
 * The manager holds references to the board and the interface, so it is made after them, and the
 * tap areas follow because they need the manager.
 */
#include "board/common/music.h"
#include "board/mancala/preloader.h"
#include "board/mancala/shape.h"
#include "board/mancala/slot_select.h"
#include "board/mancala/tutorial.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/stage.h"
#include "shell/game.h"
#include "shell/game_frame.h"
#include "ui/button.h"
#include "ui/screen.h"

namespace thistlecap::mancala {
namespace {

constexpr const char* title = "Mancala";
constexpr const char* tile = "mancala/tile";

// Captures by reference, so the configuration must outlive the button; those from
// GetGameConfigurationByType are constants and do. The record is written before the scene change,
// because buildGame reads it.
Action starterOf(const GameConfiguration& configuration) {
    return [&configuration] {
        shared<PlayerData>() = {static_cast<int>(configuration.gameMode),
                                static_cast<int>(configuration.aiLevel)};
        Preloader::PreloadScene(playScene);
    };
}

ui::Panel& addLevelPanel(Scene& scene) {
    ui::Panel& panel = ui::panel(scene, "Computer level", {780, 640});
    panel.addCloseButton();
    float y = panel.top() - 90;
    for (const auto& [level, tint] :
         {std::pair{AILevel::EASY, ui::green}, {AILevel::NORMAL, ui::yellow}, {AILevel::HARD, ui::red}}) {
        const GameConfiguration& configuration = GetGameConfigurationByType(GameMode::AGAINST_AI, level);
        ui::button(panel.card(), configuration.name, {0, y}, starterOf(configuration),
                   {.size = {600, 120}, .tint = tint});
        // With buttons 120 high, steps of 160 leave gaps of 40.
        y -= 160;
    }
    return panel;
}

void buildMenu(Scene& scene) {
    // Begins with the stored record. A starter later replaces the shared copy and leaves the store
    // as it is.
    shared<PlayerData>() = PlayerData::Load();
    shell::GameMenu menu(scene, title, tile,
                         "Tap a pit to sow its stones. Gather the most in your store to win!");
    menu.root().add<board::ThemeMusic>();
    menu.playerCounts({1, 2}, [](int players) {
        // A single player gets the easy level, the default of the second argument. The starter is
        // made and called at once.
        starterOf(GetGameConfigurationByType(players == 1 ? GameMode::AGAINST_AI : GameMode::OFFLINE))();
    });
    // The panel is built now, when the capture is evaluated; pressing the button only opens it.
    menu.button(
        "Choose a level", [&levels = addLevelPanel(scene)] { levels.open(); }, ui::thistle, "icons/robot");
    const GameConfiguration& tutorial = GetGameConfigurationByType(GameMode::TUTORIAL);
    menu.button(tutorial.name, starterOf(tutorial), ui::thistle, "icons/help");
}

Camera& addCamera(Scene& scene) {
    constexpr float horizontalFov = 37;
    constexpr float pitch = 60;
    constexpr float range = 30;
    constexpr Vec3 focus{0, -0.55f, 0};
    Object& holder = scene.add("MainCamera").turned({pitch, 0, 0});
    // Steps back from the focus against the view direction, so forward() must be read after the
    // turn. The distance to the focus stays 30 whatever the pitch.
    holder.at(focus - holder.forward() * range);
    return holder.add<Camera>(Camera::Perspective{horizontalFov * Stage::design.y / Stage::design.x});
}

/// The tap areas lie on the stage, where no heap of stones can hide them. Stores have none. As on every
/// board played in turns, a finger resting on a pit holds them all until it lifts.
void addTapAreas(Object& hud, const Camera& camera, Board& board, GameManager& manager) {
    constexpr Vec2 size{192, 330};
    constexpr float outwards = 1.35f; // So that the counts take taps too, and the rows do not overlap.
    Object& pits = hud.child("pits");
    pits.add<TouchArea>(TouchArea::nowhere).oneFingerAtATime = true;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (isStore(slot))
            continue;
        Object& area = pits.child("pit " + std::to_string(slot));
        // Scales z alone, which pushes both rows away from the middle line at z = 0: a pit at z =
        // 2 would get its area at 2.7. The result is then projected to the stage.
        area.at(camera.toStage(slotPlace(slot) * Vec3(1, 1, outwards))).add<TouchArea>(size);
        area.add<SlotSelect>(board.GetSlot(slot), manager);
    }
}

void buildGame(Scene& scene) {
    const GameConfiguration& configuration = shared<PlayerData>().configuration();
    const GameMode mode = configuration.gameMode;
    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.leave = [] { Preloader::PreloadScene(menuScene); }});
    frame.hud.add<board::ThemeMusic>();
    physics().gravity = {0, -30, 0};
    scene.add("Sun").add<Sun>(Vec3(0.3f, -1, -0.2f));

    const Camera& camera = addCamera(scene);
    // Player 2's counts are turned only in the offline mode, to match the turned edge in the
    // interface.
    auto& board = scene.add("Board").add<Board>(frame.hud, camera, mode == GameMode::OFFLINE);
    auto& interface = ui::canvas(scene, "Interface").add<GameInterfaceManager>(mode, frame.result);
    auto& manager = scene.add("GameManager").add<GameManager>(configuration, board, interface);
    addTapAreas(frame.hud, camera, board, manager);
    // The manager exists in the tutorial too, since the tap areas need it, but it disables itself
    // on start. The interface is built and then hidden, and the tutorial works on the board
    // directly.
    if (mode == GameMode::TUTORIAL) {
        interface.object().hide();
        frame.pauseButton.object().hide();
        ui::canvas(scene, "Tutorial").add<TutorialInterfaceManager>(board);
    }
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–2 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildGame}},
            .routes = {{playScene, {"1 player"}}, {playScene, {"Tutorial"}}, {playScene, {"2 players"}}}};
}

} // namespace thistlecap::mancala
