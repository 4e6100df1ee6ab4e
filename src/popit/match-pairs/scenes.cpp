/*
 * Lays out the menu and the board and hands both to the shell as one game. The menu stores the
 * number of players and loads the play scene, which reads that number back and picks a layout by
 * it. The table is built before the result display, which needs its light; the trays come next, as
 * they enrol with that display, and the toys last.
 */
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "popit/match-pairs/result.h"
#include "popit/match-pairs/table.h"
#include "popit/match-pairs/tray.h"
#include "shell/countdown.h"
#include "shell/game_frame.h"

namespace thistlecap::match_pairs {
namespace {

constexpr const char* title = "Match the Pairs";
constexpr const char* tile = "match-pairs/tile";
constexpr const char* menuScene = "MatchPairsMenu";
constexpr const char* playScene = "matchesGame";

/// The board for one number of players.
struct Layout {
    Rect pit;
    int pairs; ///< More than five for each player, so that somebody can always get six.
    std::vector<Vec2> trays;
};

Layout layoutFor(int players) {
    constexpr Rect pit{{0, 0.08f}, {10.2f, 9.6f}};
    constexpr float x = 6.8f;
    constexpr float y = 2.9f;
    // With four players at five pairs each, 20 of 21 are gone and one is left to decide the game.
    // The number must also stay within toyCount, as each pair takes a kind of its own.
    switch (players) {
    case 1:
        return {{{0, 1.65f}, {13.6f, 6.4f}}, 12, {{0, -3.25f}}};
    case 2:
        return {pit, 14, {{-x, 0}, {x, 0}}};
    case 3:
        return {pit, 17, {{-x, -y}, {x, 0}, {-x, y}}};
    default:
        return {pit, 21, {{-x, -y}, {x, y}, {-x, y}, {x, -y}}};
    }
}

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Drag two toys that are alike into your tray. The first to six pairs wins!");
    menu.playerCounts({1, 2, 3, 4}, [](int players) {
        store().set(playersKey, players);
        scenes().load(playScene);
    });
}

/// From a tray at this place to its player, at an edge of the board.
Vec2 outwardsFrom(Vec2 place) {
    // Side trays ignore y: one at (-6.8, 2.9) gives (-1, 0). The solo tray has x = 0, which would
    // leave a zero vector to normalise.
    return place.x == 0 ? Vec2(0, -1) : unit(Vec2(place.x, 0));
}

void addTray(Scene& scene, int player, Vec2 place, MatchScore& display) {
    const Vec2 outwards = outwardsFrom(place);
    Object& tray = scene.add("P" + std::to_string(player) + "Match").at(above(place, dragHeight));
    // The tray itself, with its trigger, hangs at dragHeight; the offset brings the picture back
    // down to the floor.
    Object& look = tray.child("face").at(0, floorHeight - dragHeight, 0).turned(facingDown);
    auto& face = look.add<TrayFace>(ui::playerTint(player), outwards);
    tray.add<BoxCollider>(above(face.extent(3, 2.2f), 1)).centredAt(above(outwards * 0.5f, 0)).asTrigger();
    tray.add<P1MatchId>(player, face, display);
}

void buildGame(Scene& scene) {
    // Clamping keeps the number within the layouts, so each player finds a place in layout.trays.
    const int players = std::clamp(store().getInt(playersKey), 1, 4);
    const shell::PlayFrame frame = shell::addPlayFrame(
        scene, {.menuScene = menuScene, .pauseCorner = players > 2 ? Anchor::left : Anchor::topLeft});
    shell::addSceneCanvas(scene);
    shell::addCountdown(scene);
    party::CountdownClock* clock =
        players == 1 ? &party::addClock(frame.hud, party::timerControl6, {-420, -350}) : nullptr;

    const Layout layout = layoutFor(players);
    auto& display =
        scene.add("MatchScore").add<MatchScore>(frame.result, clock, buildTable(scene, layout.pit));
    std::vector<float> facings;
    for (int player = 1; player <= players; ++player) {
        addTray(scene, player, layout.trays[player - 1], display);
        facings.push_back(angleOf(outwardsFrom(layout.trays[player - 1])) + 90);
    }
    ui::seatPlayers(scene, facings);
    RandomMatchObject(scene, layout.pit, layout.pairs);
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–4 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildGame}},
            .routes = {{playScene, {"1 player"}}, {playScene, {"4 players"}}}};
}

} // namespace thistlecap::match_pairs
