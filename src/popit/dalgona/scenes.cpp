/*
 * Builds the menu and the game itself as two scenes, and hands both to the shell with the game's
 * title and tile. The menu stores the chosen player count and then loads the play scene, whose
 * builder reads that count back, so the store has to be written before the load. The builder lays
 * one board per station on the frame's hud, with places and scales picked by the player count. All
 * boards get the same shape, and the finished list goes to the control that settles the result.
 */
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "popit/common/stations.h"
#include "popit/dalgona/keys.h"
#include "popit/dalgona/result.h"
#include "popit/kit/config.h"
#include "popit/kit/pause.h"
#include "popit/kit/sound_manager.h"
#include "popit/kit/switches.h"
#include "shell/game_frame.h"

namespace thistlecap::dalgona {
namespace {

constexpr const char* title = "Dalgona Candy";
constexpr const char* tile = "dalgona/tile";
// These two names link the scene table in game(), the calls that load a scene and the sound
// manager's list of own scenes.
constexpr const char* menuScene = "DalgonaMenu";
constexpr const char* playScene = "DalgonaCandygames";

constexpr Color cloth = rgb(0x6E2A58);

/// Where a station's things lie, from its centre towards the player's side and edge, and their scales.
struct Layout {
    Vec2 candy;
    float candyScale;
    Vec2 button;
    Vec2 meter;
    float controlsScale;
    /// A needle for a quarter of the table is shorter and leans down a little from its slant, so that it
    /// keeps to its player's mat wherever the shape leads it.
    float needleScale = 1;
    float needleLean = 0;
};
constexpr Layout soloLayout{{340, 0}, 2.08f, {-540, 230}, {-540, -150}, 1.6f};
constexpr Layout halfLayout{{0, -140}, 1.52f, {250, 346}, {-190, 360}, 1};
constexpr Layout quarterLayout{{-176, 0}, 1.02f, {256, 90}, {256, -142}, 0.98f, 0.75f, 10};

/// Gives a scene the kit's sound manager, and the switch that silences this game alone.
void addKitSound(Scene& scene, Object& switchParent, Vec2 switchPlace) {
    scene.add("config").add<ZQ::config>(ZQ::configEditor{.logo = tile});
    scene.add("SoundManager")
        .add<ZQ::SoundManager>(ZQ::SoundManager::Settings{.ownScenes = {menuScene, playScene}});
    ZQ::addSwitch(switchParent, switchParent.add<ZQ::sound_controller>(), ZQ::Switch::AllSound, "Candy sound",
                  switchPlace);
}

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Tap to cut the shape out first. Too fast, and the candy cracks!");
    menu.playerCounts({1, 2, 3, 4}, [](int players) {
        store().set(playersKey, players);
        scenes().load(playScene);
    });
    addKitSound(scene, menu.row(130), {0, 0});
}

void addKitPause(Scene& scene, const shell::PlayFrame& frame) {
    auto& pause = scene.add("pauseController").add<ZQ::pauseController>(frame.pause.object());
    // The pause button and the resume button both go through PanelOC. Their handlers hold the
    // controller by reference, so it must live as long as they do.
    for (Button* button : {&frame.pauseButton, frame.pause.resume.get()})
        button->clicked.add([&pause] { pause.PanelOC(); });
    // The frame's own switches go to -182 to leave room for the kit's switch at 182 on the same
    // card.
    frame.pause.switches->localPosition.x = -182;
    addKitSound(scene, frame.pause.card(), {182, frame.pause.foot()});
}

/// The checks of a tablecloth.
void paintCloth(Painter& painter) {
    constexpr Color thread = mix(cloth, white, 0.05f);
    constexpr int columns = 11;
    constexpr int rows = 6;
    // Eleven strips 164 apart reach from -820 to 820, and the six rows below from -410 to 410.
    for (int column = 0; column < columns; ++column)
        painter.box({{ui::spread(column, columns, 164), 2}, {36, 1010}}, 0, thread);
    for (int row = 0; row < rows; ++row)
        painter.box({{0, ui::spread(row, rows, 164)}, {1864, 36}}, 0, thread);
}

Object& addNeedle(Object& board, const popit::Station& station, float scale, float lean) {
    // The offset of half the width, 75 both ways, puts the object's origin on the needle's point.
    // Turning and scaling the object then leave the point in place, and moving it puts the point
    // exactly there.
    constexpr float width = 150;
    Object& needle = board.child("needle").turned(station.facing() - lean).scaled(scale);
    // Its point is the lower left corner of the picture.
    needle.add<Sprite>(Picture("dalgona/needle", station.tint()), width).offset = Vec2(width / 2);
    return needle;
}

gameController& addBoard(Object& table, const popit::Station& station, int players, const Shape& shape) {
    // Three players get the same quarter layout as four.
    const Layout& layout = players == 1 ? soloLayout : players == 2 ? halfLayout : quarterLayout;
    Object& board = table.child("board " + std::to_string(station.player));
    auto& candy = board.child("candy")
                      .at(station.place(layout.candy) + Vec2(0, 5))
                      .scaled(layout.candyScale)
                      .add<Candy>(shape, players == 4 ? 1.1f : 1.f, station.facing());
    auto& meter = board.child("crack meter")
                      .at(station.place(layout.meter))
                      .turned(station.facing())
                      .scaled(layout.controlsScale)
                      .add<CrackMeter>();
    Button& button =
        ui::playerButton(board, station.player, station.place(layout.button), 122 * layout.controlsScale);
    const TextStyle caption{.size = 60 * layout.controlsScale, .color = ui::textOn(station.tint().top)};
    ui::label(ui::faceOf(button).object(), "Tap", {0, 0}, caption).object().turned(station.facing());
    // The needle grows with the root of the candy's scale, so less than the candy does: a solo
    // candy at 2.08 has a needle at about 1.44, and a quarter one at 1.02 has 0.75 times 1.01,
    // about 0.76.
    return board.add<gameController>(
        candy,
        addNeedle(board, station, layout.needleScale * std::sqrt(layout.candyScale), layout.needleLean),
        meter, button);
}

void buildGame(Scene& scene) {
    const int players = popit::storedPlayerCount(playersKey);
    const shell::PlayFrame frame = shell::addPlayFrame(
        scene, {.menuScene = menuScene, .pauseCorner = players == 1 ? Anchor::topLeft : Anchor::top});
    shell::addCountdown(scene);
    addKitPause(scene, frame);
    Object& table = frame.hud;
    popit::addStationTable(table, players, cloth, paintCloth);
    ui::seatPlayers(scene, ui::seatFacings(players));

    // Drawn once, before the loop, since drawShape also stores the number: a draw for each board
    // would give the players different outlines.
    const Shape shape = drawShape();
    std::vector<Ref<gameController>> boards;
    for (const popit::Station& station : popit::stationsFor(players))
        boards.emplace_back(addBoard(table, station, players, shape));
    // A lone player plays against the clock. With several the pointer stays null, which tells the
    // control that there is none.
    auto* clock = players == 1 ? &party::addClock(table, party::timerControl, {540, 390}) : nullptr;
    table.add<DalgonaCandyGameOverControl>(std::move(boards), clock, frame.result).setUpdateOrder(1);
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–4 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildGame}},
            .routes = {{playScene, {"1 player"}}, {playScene, {"4 players"}}}};
}

} // namespace thistlecap::dalgona
