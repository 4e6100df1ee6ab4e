/*
 * Builds the menu and the play scene, and hands both to the shell through game(). buildPlay draws
 * one backdrop index, and that index picks both the rings and the picture behind them, so the two
 * match. The centre is made before the players, because each piece is given its look. The referee
 * comes last and takes the list of the players' buttons.
 */
#include "engine/core/random.h"
#include "engine/render/stage.h"
#include "engine/store/store.h"
#include "party/clock/clock.h"
#include "party/common/corner_game.h"
#include "party/reach-centre/piece.h"
#include "party/reach-centre/referee.h"

namespace thistlecap::reach_centre {
namespace {

constexpr const char* title = "Reach the Centre";
constexpr const char* tile = "reach-centre/tile";
constexpr const char* menuScene = "ReachCentreMenu";
constexpr const char* playScene = "ReachCentre";

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Hold to drive, let go to slide back. Dodge your way to the crown!");
    menu.oneToFourPlayers(playersKey, playScene);
}

/// The last backdrop comes up as often as the other two together.
int drawBackdrop() {
    // The draw can return courseCount itself, and the min folds it onto the last index: with three
    // courses, 0, 1, 2 and 3 become 0, 1, 2 and 2.
    return std::min(rng().between(0, courseCount), courseCount - 1);
}

/// Adds a player's piece, and returns their button.
Object& addPlayer(Scene& scene, Object& hud, int player, CentreLook& centre) {
    const float bearing = laneBearing(player);
    Object& start = scene.add("p" + std::to_string(player) + "c").at(direction(bearing) * laneLength);
    // The start lies out along the bearing, so half a turn more faces the piece back at the
    // centre: a bearing of 90 puts it straight above, turned to 270.
    auto& piece = start.turned(bearing + 180).add<p1hareketkodu>(player, centre);
    Button& button = party::seatButton(ui::seat(hud, player), player);
    button.pressed.add(piece, [&piece] { piece.forceaniversion(); });
    button.released.add(piece, [&piece] { piece.forceaniversionTersi(); });
    return button.object();
}

void buildPlay(Scene& scene) {
    const shell::PlayFrame frame = party::addCornerFrame(scene, menuScene);
    const int players = party::storedPlayers(playersKey);
    ui::seatPlayers(scene, ui::seatFacings(players));
    shell::addCountdown(scene).letTouchesThrough();
    // Only a lone player sees the clock; with more players it stays hidden.
    party::addClock(party::clockPlace(frame.hud), party::timerControl5).object().setShown(players == 1);
    ui::flatCamera(scene, Stage::design.y / 2 / worldScale);

    const int backdrop = drawBackdrop();
    const std::vector<Ring> rings = course(backdrop);
    addBackdrop(scene, backdrop);
    for (const Ring& ring : rings)
        addRing(scene, ring);
    Object& centre = scene.add("centre").tagged(centreTag);
    centre.add<CircleCollider2D>(centreRadius).asTrigger();
    auto& prize = centre.add<CentreLook>();

    std::vector<Ref<Object>> buttons;
    for (int player = 1; player <= players; ++player) {
        addLane(scene, player, rings);
        buttons.push_back(addPlayer(scene, frame.hud, player, prize));
    }
    scene.add("referee").add<hangisikazandi>(std::move(buttons), frame.result);
}

} // namespace

shell::Game game() {
    return party::cornerGame(title, tile, {menuScene, buildMenu}, {playScene, buildPlay});
}

} // namespace thistlecap::reach_centre
