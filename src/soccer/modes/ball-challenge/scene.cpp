/*
 * Builds the table for two or four players: springy borders, bars with gaps between the zones, and
 * for each player a trigger zone with five balls. sideOf gives each player a direction from the
 * middle, and the size, centre and ball places of a zone are worked out from it, so halves and
 * quarters of the table share the same code. The clock is made before the referee that listens to
 * it, and the referee before the zones whose labels it is given.
 */
#include "soccer/modes/ball-challenge/scene.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/line.h"
#include "engine/render/still.h"
#include "engine/store/store.h"
#include "shell/game_frame.h"
#include "soccer/core/pieces/table_friction.h"
#include "soccer/core/tags.h"
#include "soccer/modes/ball-challenge/ball.h"
#include "soccer/modes/ball-challenge/referee.h"
#include "soccer/modes/ball-challenge/rules.h"
#include "soccer/modes/menus.h"
#include "ui/paint.h"

#include <fmt/core.h>

namespace thistlecap::soccer {
namespace {

constexpr float viewHalfHeight = 12;
constexpr Vec2 tableSize{34, 19.2f};
constexpr float barThickness = 0.8f;
constexpr Surface springy{.bounce = 0.8f, .friction = 0};

/// The way from the middle of the table to each player's zone.
Vec2 sideOf(int player, int players) {
    // Players 1 and 2 have opposite corners, so dropping y leaves them left and right: with two
    // players they get {-1, 0} and {1, 0}.
    constexpr std::array<Vec2, 4> corners{{{-1, -1}, {1, 1}, {-1, 1}, {1, -1}}};
    return corners[player - 1] * Vec2(1, players == 4 ? 1 : 0);
}

void addBorders(Scene& scene) {
    constexpr float thickness = 50;
    // Each border is a cube of 50 whose inner face lies on the table's edge. On the right its
    // centre is at (34 + 50) / 2 = 42, which puts the face at 42 - 25 = 17, half the table's
    // width.
    for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
        scene.add("border")
            .tagged(tags::border)
            .at(side * (tableSize + thickness) / 2.f)
            .add<BoxCollider>(Vec3(thickness))
            .madeOf(springy);
}

/// A bar along the line from the middle of the table at `angle`, between two distances.
void addBar(Scene& scene, float angle, float from, float to) {
    const float span = to - from;
    Object& bar =
        scene.add("bar").tagged(tags::edgeZone).at(direction(angle) * (from + to) / 2.f).turned(angle);
    bar.add<CapsuleCollider>(barThickness / 2, span + barThickness, Axis::X).madeOf(springy);
    // The bar's object is turned, so the shadow's offset is turned back by the same angle; on the
    // table it then falls straight down whichever way the bar points.
    Drawing& look = ui::drawing(bar, "Cubuk", [span, drop = rotated({0, -0.14f}, -angle)](Painter& painter) {
        const Vec2 end{span / 2, 0};
        painter.line(drop - end, drop + end, barThickness, rgb(0xA0A0A0));
        painter.line(-end, end, barThickness, white);
    });
    look.color = ui::cream.top;
    look.order = -2;
    bar.add<TemasBallChanggle>(look);
}

/// Each line between two zones has one gap.
void addDividers(Scene& scene, int players) {
    const Vec2 half = tableSize / 2.f;
    for (const float turn : {0.f, 180.f}) {
        // Two players share one upright line. Its bars run from 3.2 to 9.6 both up and down from
        // the middle, which leaves the gap in the centre.
        if (players == 2) {
            addBar(scene, 90 + turn, 3.2f, half.y);
            continue;
        }
        // With four players the bars that start at 0 meet in a cross, and the gap lies further out
        // on each arm: from 2.2 to 7.4 on the upright arms, and from 5.6 to 11.4 on the level
        // ones.
        addBar(scene, 90 + turn, 0, 2.2f);
        addBar(scene, 90 + turn, 7.4f, half.y);
        addBar(scene, turn, 0, 5.6f);
        addBar(scene, turn, 11.4f, half.x);
    }
}

void addBall(Scene& scene, int owner, int number, Vec2 place) {
    Object& ball = scene.add(fmt::format("ball {}-{}", owner, number))
                       .at(place)
                       .turned(owner == 2 || owner == 3 ? 180 : 0);
    ball.add<SphereCollider>(challengeBallRadius).madeOf(springy);
    // Without gravity and with z frozen the ball stays in the plane of the table, and since it
    // cannot rotate, it keeps facing the way it was turned above.
    ball.add<Body>(BodySettings{
        .mass = 1, .drag = 1.1f, .gravity = false, .frozenPosition = {.z = true}, .frozenRotation = allAxes});
    ball.add<TableFriction>(2.5f);
    ball.add<Trail>(1.6f * challengeBallRadius, 0.18f, white.withAlpha(0.3f));
    ball.add<puanlamasistemi>(owner);
}

/// Adds a zone with its balls, and returns the big number on its floor.
Label& addZone(Scene& scene, int player, int players) {
    // Two zones lie more than a ball apart, so that no ball is ever in both.
    constexpr float inset = challengeBallRadius + 0.1f;
    constexpr std::array zoneTags{"puanP1", "puanP2", "puan3", "puan4"};
    constexpr std::array<Vec2, ballsInZone> halfTableSpots{
        {{-3.4f, 5}, {-3.4f, -5}, {4, 5}, {4, -5}, {4, 0}}};
    constexpr std::array<Vec2, ballsInZone> quarterSpots{
        {{-4.6f, 1.8f}, {-4.6f, -1.8f}, {3.2f, 2.2f}, {3.2f, -2.2f}, {5.6f, 0}}};
    const Vec2 side = sideOf(player, players);
    // The absolute side is 1 on each axis that is split, so just those are halved. With two
    // players {34, 19.2} / {2, 1} gives {17, 19.2}, and player 1's centre is {-8.5, 0}.
    const Vec2 size = tableSize / (1.f + glm::abs(side));
    const Vec2 centre = side * size / 2.f;

    Object& zone = scene.add("zone").tagged(zoneTags[player - 1]).at(centre);
    // Each trigger is shifted outwards by 1.15, so the strip between neighbours is 2.3 wide
    // against a ball's 2.1.
    zone.add<BoxCollider>(Vec3(size, 0.1f)).centredAt({side * inset, 0}).asTrigger();
    zone.add<Zone>(player, size - 0.3f).order = -8;
    // The spots are written for the right-hand side, and side.x mirrors them for the left. They
    // are already symmetrical in y, so y needs no sign.
    for (int i = 0; i < ballsInZone; ++i)
        addBall(scene, player, i + 1,
                centre + (players == 4 ? quarterSpots : halfTableSpots)[i] * Vec2(side.x, 1));

    const Color faint = ui::playerTint(player).top.withAlpha(0.55f);
    // Player 2 needs a test of its own, because with two players its side.y is 0.
    Object& mark = zone.child("mark").at(-0.6f * side.x, 0).turned(side.y > 0 || player == 2 ? 180 : 0);
    ui::label(mark, std::array{"Player 1", "Player 2", "Player3", "Player4"}[player - 1], {0, -2.8f},
              {.size = 1, .color = faint})
        .order = -7;
    Label& count = ui::label(mark, {}, {0, 0.5f}, {.size = 5, .color = faint, .dieMark = true});
    count.order = -7;
    return count;
}

/// The match's own clock, which runs from the scene's load.
party::ClockKind GameManagerSBallChallage() {
    constexpr std::array lengths{60.f, 180.f, 300.f};
    return {.name = "GameManagerSBallChallage",
            .length = lengths[storedId(keys::gameTime, lengths.size())],
            .shakes = false};
}

} // namespace

void buildBallChallenge(Scene& scene) {
    // Any stored number but 4 gives the table for two, so the helpers have just these two shapes
    // to handle.
    const int players = store().getInt(keys::ballChallengePlayers) == 4 ? 4 : 2;
    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.menuScene = sceneNames::ballChallengeMenu, .pauseCorner = Anchor::left});
    // A ball pressed during the countdown is held, and flicked if it is let go after "Go!".
    shell::addCountdown(scene).letTouchesThrough();
    ui::flatCamera(scene, viewHalfHeight).object().move({0, 0.7f, 0});
    Object& table = scene.add("table");
    table.add<Drawing>(
        [](Painter& painter) { ui::paintTable(painter, {.size = tableSize}, 0.55f, ui::night); }, -10);
    table.add<Still>().order = -10;
    addBorders(scene);
    addDividers(scene, players);

    party::CountdownClock& clock =
        party::addClock(ui::pinned(frame.hud, Anchor::top, {0, -56}), GameManagerSBallChallage());
    auto& referee = scene.add("Referee").add<SkorGoster>(clock, frame.result);
    ui::seatPlayers(scene, ui::seatFacings(players));
    for (int player = 1; player <= players; ++player) {
        // The labels must be added in player order, as the referee pairs them by index with
        // ballTags. Their number also tells it how many zones to count.
        referee.zoneCounts.emplace_back(addZone(scene, player, players));
        if (players == 2) {
            const ui::Seat seat = ui::seat(frame.hud, player);
            referee.sentAway.emplace_back(
                ui::scoreChip(seat.corner, ui::playerTint(player), seat.place(86, 70)));
        }
    }
}

} // namespace thistlecap::soccer
