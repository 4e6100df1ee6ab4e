/*
 * Assembles the menu, the matches and the solo run, and describes them all to the shell in `game`.
 * The menu stores the board's size and loads a scene by its name; that scene then builds a board,
 * which reads the size back, and hands it to a controller together with the readouts. The names in
 * `playScenes` tie the two halves together: the menu loads by them, and `game` registers the
 * builders under them.
 */
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "puzzle/dots/match.h"
#include "puzzle/dots/solo_run.h"
#include "shell/game_frame.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace thistlecap::dots {
namespace {

constexpr const char* title = "Dots and Boxes";
constexpr const char* tile = "dots/tile";
constexpr const char* menuScene = "DotsMenu";
/// For one to four players.
constexpr std::array playScenes{"play1", "play", "play2", "play3"};

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile, "Join the dots. Close a box to score it and draw again.");
    // Every visit to the menu puts the size back to 8 by 8, before a board can read it.
    store().set(widthKey, usualSize);
    store().set(heightKey, usualSize);
    // The index is the number of players less one: 1 loads "play1", 2 loads "play" and 4 loads
    // "play3".
    menu.playerCounts({1, 2, 3, 4}, [](int players) { scenes().load(playScenes[players - 1]); });
}

CreateGameBoard& addBoard(Object& hud) {
    return hud.child("board").at(0, 8).scaled(0.97f).add<CreateGameBoard>();
}

void buildMatch(Scene& scene, int players) {
    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.menuScene = menuScene, .pauseCorner = Anchor::left});
    shell::addCountdown(scene);
    ui::seatPlayers(scene, ui::seatFacings(players));
    // The order matters: `GameController` finds the chip of a player at the number less one, so
    // the chips are added from player 1 upwards.
    std::vector<Ref<ui::ScoreChip>> chips;
    for (int player = 1; player <= players; ++player) {
        const ui::Seat seat = ui::seat(frame.hud, player);
        Object& figure = seat.corner.child("player").at(seat.place(220, 220));
        ui::picture(figure, Picture("common/smiling-ball", ui::playerTint(player)), {0, 70}, 170);
        chips.emplace_back(ui::scoreChip(figure, ui::playerTint(player), {0, -88}));
    }
    scene.add("GameManager").add<GameController>(addBoard(frame.hud), chips, frame.result);
}

/// A column of hollows, each with a hidden crown.
std::vector<Ref<Object>> addCrowns(Object& hud) {
    // `GameController1` shows these by index as kings turn up, so there must be one for each of
    // `kingsToWin`, in the order in which they should appear.
    std::vector<Ref<Object>> crowns;
    for (int i = 0; i < KingDraw::kingsToWin; ++i) {
        Object& hollow = ui::drawing(hud, "hollow",
                                     [](Painter& painter) {
                                         ui::paintWell(painter, {.size = {170, 150}}, 40);
                                         // This dark crown belongs to the hollow and can be seen
                                         // from the start; the bright one is added below as a
                                         // hidden object of its own.
                                         painter.picture("icons/crown", {.size = Vec2(110)}, ui::dusk);
                                     })
                             .object()
                             .at(-720, -60 - ui::spread(i, KingDraw::kingsToWin, 166));
        crowns.emplace_back(ui::picture(hollow, "common/crown", {0, 0}, 140).object().hide())
            ->add<ui::PopIn>();
    }
    // The number is written out here, so it has to change together with `KingDraw::kingsToWin`.
    ui::label(hud, "Find 5 crowns", {-720, 396});
    return crowns;
}

void buildSoloRun(Scene& scene) {
    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.menuScene = menuScene, .pauseCorner = Anchor::topRight});
    party::CountdownClock& clock = party::addClock(frame.hud, party::timerControl8, {735, 70});
    shell::addCountdown(scene).timerVarise = clock.object();
    // The initialisers run from top to bottom, so the board joins the frame first, then the score,
    // the crowns and at last the trophy, which stays hidden until the run is won.
    scene.add("GameManager")
        .add<GameController1>(GameController1::Parts{
            .board = addBoard(frame.hud),
            .clock = clock,
            .score = frame.hud.child("score").at(735, -70).add<ui::ScoreChip>(ui::red, Picture(),
                                                                              Vec2(party::clockSize)),
            .kingint = addCrowns(frame.hud),
            .kupa = ui::picture(frame.hud, "common/trophy", {0, 0}, 900).object().hide(),
            .gameoverpanel = frame.result});
}

} // namespace

shell::Game game() {
    // The menu and the solo run have builders of their own and are listed here; the matches share
    // one builder and are added by the loop.
    shell::Game dots{.name = title,
                     .tile = tile,
                     .players = "1–4 players",
                     .scenes = {{menuScene, buildMenu}, {playScenes[0], buildSoloRun}},
                     .routes = {{playScenes[0], {"1 player"}}}};
    for (int players = 2; players <= 4; ++players) {
        // `players` is copied into the lambda, as the loop is long over when the scene gets built.
        dots.scenes.push_back(
            {playScenes[players - 1], [players](Scene& scene) { buildMatch(scene, players); }});
        // The route must carry the same name as the scene above it.
        dots.routes.push_back({playScenes[players - 1], {std::to_string(players) + " players"}});
    }
    return dots;
}

} // namespace thistlecap::dots
