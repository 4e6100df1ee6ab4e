/*
 * Builds the menu and the play scene of a race to pop a board of bubbles, and describes both to
 * the shell. The menu is given the key by which the play scene then reads the player count, and
 * that count decides layout, colours, clock and pause corner. For each station buildGame makes a
 * sheet, a die and a counter and ties them together in a PopitObje; the Referee takes charge of
 * the finished boards.
 */
#include "engine/core/random.h"
#include "engine/store/store.h"
#include "popit/common/stations.h"
#include "popit/dice/keys.h"
#include "popit/dice/referee.h"
#include "popit/dice/ripples.h"
#include "shell/game_frame.h"
#include "ui/readouts.h"

namespace thistlecap::popit_dice {
namespace {

constexpr const char* title = "Pop-it Dice";
constexpr const char* tile = "popit-dice/tile";
// The menu, the play frame's way back and game() all refer to the scenes by these two constants,
// so a scene must keep one name throughout.
constexpr const char* menuScene = "PopitDiceMenu";
constexpr const char* playScene = "popit";

constexpr Color baize = rgb(0x17564F);

/// Where a station's things lie, from its centre towards the player's side and edge, and their scales.
struct Layout {
    Vec2 sheet;
    float sheetScale;
    Vec2 die;
    float dieScale;
    Vec2 counter;
};
constexpr Layout soloLayout{{250, 0}, 1.85f, {-640, 170}, 1.65f, {-640, -250}};
constexpr Layout halfLayout{{0, -130}, 1.32f, {200, 370}, 1, {-200, 370}};
constexpr Layout quarterLayout{{-106, 0}, 1.f, {334, 110}, 0.96f, {334, -176}};
/// The least side of a bubble's touch on the stage. Where the bubbles lie closer, the squares overlap.
constexpr float touchSide = 110;

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Roll the die and pop that many bubbles. No turns: clear your board first!");
    menu.oneToFourPlayers(playersKey, playScene);
}

/// Rows of diamonds, as on a gaming table.
void paintBaize(Painter& painter) {
    constexpr int columns = 15;
    constexpr int rows = 8;
    constexpr float pitch = 122;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns - row % 2; ++column) {
            // An odd row has 14 diamonds against 15 and is spread by its own count, which staggers
            // it against its neighbours. The turned square of 30 measures about 42 from tip to
            // tip, well inside the pitch of 122.
            painter.push({ui::spread(column, columns - row % 2, pitch), ui::spread(row, rows, pitch)}, 45);
            painter.box({.size = Vec2(30)}, 7, mix(baize, white, 0.06f));
            painter.pop();
        }
}

/// A rainbow for one player, and otherwise two shades of the player's colour.
std::vector<Tint> stripesFor(const popit::Station& station, int players) {
    // The sheet takes these by row number modulo their count: solo, the sixth row starts again
    // with red, and otherwise the two shades alternate.
    if (players == 1)
        return {ui::red, ui::yellow, ui::green, ui::blue, ui::thistle};
    const Tint tint = station.tint();
    return {tint, {mix(tint.top, white, 0.25f), mix(tint.side, tint.top, 0.25f)}};
}

// Makes the parts before the PopitObje, which is handed references to them.
PopitObje& addBoard(Object& table, const popit::Station& station, int players, int design) {
    // Three players get the same quarter layout as four.
    const Layout& layout = players == 1 ? soloLayout : players == 2 ? halfLayout : quarterLayout;
    Object& board = table.child("board " + std::to_string(station.player));

    // Each board mirrors a list of its own, before the sheet takes its positions from it. Only y
    // changes, so neighbours in a row stay neighbours.
    std::vector<Spot> spots = spotsOf(design);
    for (Spot& spot : spots)
        spot.place.y *= -station.corner.y; // The right way up for its player.
    // The touch side is in the sheet's own units, so the stage size is divided by the scale: 110 /
    // 1.85 is about 59 solo, 110 / 1 is 110 on a quarter. It never falls below the bubble pitch,
    // so no gap opens between neighbours in a row.
    auto& sheet = board.child("sheet")
                      .at(station.place(layout.sheet) + Vec2(0, 5))
                      .scaled(layout.sheetScale)
                      .add<Sheet>(spots, stripesFor(station, players),
                                  std::max(bubblePitch, touchSide / layout.sheetScale));
    auto& die = board.child("cup")
                    .at(station.place(layout.die))
                    .scaled(layout.dieScale)
                    .add<ZarKodu>(station.player, station.facing());
    Label& counter =
        ui::plate(board, {}, station.place(layout.counter), players == 1 ? party::clockSize.x : 210);
    // Turns the label's parent, so that the plate faces the player along with its number.
    counter.object().parent()->turned(station.facing());
    return board.add<PopitObje>(sheet, die, counter);
}

void buildGame(Scene& scene) {
    const int players = popit::storedPlayerCount(playersKey);
    const shell::PlayFrame frame = shell::addPlayFrame(
        scene, {.menuScene = menuScene, .pauseCorner = players == 1 ? Anchor::topLeft : Anchor::top});
    Object& table = frame.hud;
    popit::addStationTable(table, players, baize, paintBaize);
    ui::seatPlayers(scene, ui::seatFacings(players));
    auto& touches = ui::canvas(scene, "Ripples", ui::order::effects).add<TouchLocal>();

    // Drawn once, before the loop, so that all players race on the same bubbles.
    const int design = rng().below(designCount);
    std::vector<Ref<PopitObje>> boards;
    for (const popit::Station& station : popit::stationsFor(players)) {
        PopitObje& board = addBoard(table, station, players, design);
        // The lambda refers to the component on the canvas, not to a local of this function, so it
        // stays valid after buildGame returns.
        board.sheet.refused.add([&touches] { touches.NonPopSound(); });
        boards.emplace_back(board);
    }
    // Null for two or more players, and the Referee is given that null.
    auto* clock = players == 1 ? &party::addClock(table, party::timerControl3, {640, 380}) : nullptr;
    table.add<Referee>(std::move(boards), clock, frame.result);
    table.add<WinTime>();
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–4 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildGame}},
            .routes = {{playScene, {"1 player"}}, {playScene, {"4 players"}}}};
}

} // namespace thistlecap::popit_dice
