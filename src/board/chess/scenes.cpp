/*
 * Describes the chess game to the shell: its tile, its two scenes, and two searches to be timed.
 * The menu writes the player's choices straight into the controller, which its widgets share by
 * reference. The timed searches run the rules and the engine alone, with no scene.
 */
#include "board/chess/board_scene.h"
#include "board/chess/menu_controller.h"
#include "board/common/music.h"
#include "ui/paint.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::chess {
namespace {

constexpr const char* title = "Chess";
constexpr const char* tile = "chess/tile";

ui::Panel& addSettingsPanel(Scene& scene, cgmain_controller& controller) {
    ui::Panel& panel = ui::panel(scene, "Custom games", {960, 560});
    panel.addCloseButton();
    ui::label(panel.card(), "Pause a game and choose Custom game to pick sides, board and difficulty.",
              {0, 110}, {.size = 44, .color = ui::ink, .width = 800, .wrap = true});
    Label& value = ui::label(panel.card(), {}, {0, -40}, {.size = 56, .color = ui::thistle.side});
    Slider& slider = difficultySlider(panel.card(), {0, -160}, 720, controller.customDifficulty);

    // The handle's colour follows the level, so level 1 is cream and level 4 is red. The value
    // must stay within 1 to difficultyLevels, since it indexes the array after 1 is taken off.
    slider.object().add<Drawing>([&slider](Painter& painter) {
        constexpr std::array<Tint, difficultyLevels> handles = {ui::cream, ui::green, ui::yellow, ui::red};
        ui::paintPuck(painter, {slider.knobX(), 0}, 54, handles[static_cast<int>(slider.value()) - 1]);
    });
    // The captured references name the label and the controller themselves, not locals of this
    // function, so the callback can outlive the call as long as those two do.
    const auto chance_slider = [&value, &controller](float level) {
        controller.customDifficulty = static_cast<int>(level);
        value.text = fmt::format("Difficulty: {}", level);
    };
    // Called once by hand so that the label has its text before the slider is first moved. This
    // goes round the slider's event, so no click sounds while the menu is built.
    chance_slider(slider.value());
    slider.changed.add(chance_slider);
    slider.changed.add([](float) { playSound("common/click", 0.35f); });
    return panel;
}

void buildMenu(Scene& scene) {
    auto& controller = scene.add("Chess controller").add<cgmain_controller>();
    shell::GameMenu menu(scene, title, tile,
                         "Drag your pieces and trap the other king. To castle, drop the king on its rook.");
    menu.playerCounts({1, 2}, [&controller](int players) { controller.select_player(players); });
    // The flag doubles as the index of the option shown at first: false is 0, "2D", and true is 1,
    // "3D".
    menu.options("Pieces", {"2D", "3D"}, controller.use3d,
                 [&controller](int look) { controller.use3d = look == 1; });
    ui::Panel& settings = addSettingsPanel(scene, controller);
    ui::cornerButton(menu.root(), "settings", Anchor::bottomRight, [&settings] { settings.open(); });
}

void buildBoardScene(Scene& scene) {
    scene.add("Board scene").add<BoardScene>();
    scene.add("Chess music").add<board::TableMusic>("common/music-calm");
}

/// For the benchmark: the computer's move in a full position, with most pieces still on the board.
void answerMiddlegame(int level) {
    // These are 19 half-moves with no capture among them, so it is Black who has to answer.
    cgNotation opening;
    opening.Read("e4 e5 Nf3 Nc6 Bc4 Bc5 c3 Nf6 d3 d6 O-O O-O Bg5 h6 Bh4 Be6 Nbd2 Qe7 b4");
    cgBoard board;
    board.LoadGame(opening.moves());
    // No callback is passed, so the search cannot be called off and scores every first move. The
    // engine works on its own copy of the board, and the result is dropped because only the time
    // matters. Level 2 looks 3 or 4 plies past the first move, level 4 looks 4 or 5.
    cgEngine(board, board.whiteTurnToMove(), depthsForDifficulty(level)).makeMove();
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–2 players",
            .scenes = {{menuScene, buildMenu}, {boardScene, buildBoardScene}},
            .routes = {{boardScene, {"1 player"}}, {boardScene, {"2D", "2 players"}}},
            .timedWork = {{"usual answer", [] { answerMiddlegame(usualDifficulty); }},
                          {"strongest answer", [] { answerMiddlegame(difficultyLevels); }}}};
}

} // namespace thistlecap::chess
