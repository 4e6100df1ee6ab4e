/*
 * Puts a knockout game together: the painted floe, the trigger boxes around it, the pieces, and
 * the manager, referee and scoreboard that run the match. The number of players comes from the
 * manager's fixture, so the manager is made first, and the seats, layout and chips follow from it.
 * During play the scoreboard only shows what others decide, copying the referee's scores and the
 * manager's clock, turns and time bars on each late frame.
 */
#include "soccer/modes/knockout/scene.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/still.h"
#include "shell/game_frame.h"
#include "soccer/core/keys.h"
#include "soccer/core/look/badges.h"
#include "soccer/core/match/match_sounds.h"
#include "soccer/core/match/time_warnings.h"
#include "soccer/core/pieces/contact_effects.h"
#include "soccer/core/pieces/table_friction.h"
#include "soccer/core/scene_names.h"
#include "soccer/core/screens/pieces.h"
#include "soccer/core/tags.h"
#include "soccer/core/teams.h"
#include "soccer/modes/knockout/layouts.h"
#include "soccer/modes/knockout/referee.h"
#include "soccer/modes/knockout/roulette.h"
#include "ui/paint.h"
#include "ui/readouts.h"

#include <fmt/core.h>

namespace thistlecap::soccer {
namespace {

constexpr float viewHalfHeight = 12;
constexpr Rect pool{{0, 0}, {34.4f, 19.4f}};
constexpr Color water = rgb(0x1F5FAE);
constexpr Tint ice{rgb(0xB9E2F7), rgb(0x74AEDB)};
// Looked up with owner - 1, so the tags must stay in player order.
constexpr std::array ownerTags{tags::player1, tags::player2, tags::player3, tags::player4};

void paintFloe(Painter& painter, const std::vector<Vec2>& corners) {
    ui::paintTable(painter, pool, 0.5f, water);
    // The 35 waves form five rows of seven, shifted by turns to the right and left. Wave 9 is in
    // column 9 % 7 = 2 of row 9 / 7 = 1, an odd row, so it moves left by 0.5.
    for (int wave = 0; wave < 35; ++wave) {
        const Vec2 place{ui::spread(wave % 7, 7, 5.1f) + (wave / 7 % 2 == 0 ? 0.5f : -0.5f),
                         ui::spread(wave / 7, 5, 4.3f)};
        painter.line(place - Vec2(0.5f, 0), place + Vec2(0.5f, 0), 0.2f, mix(water, white, 0.16f));
    }
    // The outline is first drawn 0.45 lower in the side colour. The top then covers all but a
    // strip along the lower edges, which looks like the thickness of the ice.
    painter.push({0, -0.45f});
    painter.polyline(corners, 1.1f, mix(water, white, 0.2f), true);
    painter.polyline(corners, 0.5f, ice.side, true);
    painter.pop();
    painter.polyline(corners, 0.5f, ice.top, true);
    painter.polygon(corners, ice.top);
    const Color frost = mix(ice.top, white, 0.5f);
    painter.ring({0, 0}, 4.4f, 0.2f, frost);
    // Each arm is drawn along x in a frame turned by a further 60 degrees, and the six make a
    // snowflake.
    for (int arm = 0; arm < 6; ++arm) {
        painter.push({0, 0}, 60.f * static_cast<float>(arm));
        painter.line({0, 0}, {3.2f, 0}, 0.24f, frost);
        painter.polyline(std::array{Vec2(2.6f, 0.8f), Vec2(1.9f, 0), Vec2(2.6f, -0.8f)}, 0.24f, frost);
        painter.pop();
    }
}

/// A piece meets the water when its middle is just over the edge.
void addEdgeZones(Scene& scene, const std::vector<Vec2>& corners) {
    constexpr float depth = 12;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 along = corners[(i + 1) % corners.size()] - corners[i];
        // The corners run anticlockwise, so a quarter turn clockwise from an edge points off the
        // floe: the bottom edge runs along {1, 0}, which gives {0, -1}. Corners in the other order
        // would put the water on the ice.
        const Vec2 outwards = rotated(unit(along), -90);
        // The near face of the box lies discRadius + 0.3 beyond the edge, so a disc's rim reaches
        // it when its middle is 0.3 past the edge. The added depth makes each box 6 longer at both
        // ends, so neighbours overlap and leave no gap at the corners.
        scene.add("edge")
            .tagged(tags::edgeZone)
            .at(corners[i] + along / 2.f + outwards * (discRadius + 0.3f + depth / 2))
            .turned(angleOf(along))
            .add<BoxCollider>(Vec3(length(along) + depth, depth, 4))
            .asTrigger();
    }
}

enemymant& addPiece(Scene& scene, GlobalGameManager& manager, int owner, Vec2 place) {
    // The disc has to be complete before enemymant is added, as its constructor looks for the
    // DiscFace among the object's children.
    Object& disc = addDisc(scene, manager, ownerTags[owner - 1], place);
    auto& piece = disc.add<enemymant>(manager.fixture.players);
    if (!manager.fixture.solo()) {
        if (manager.fixture.players == 2)
            piece.face().badge = badgeOf(storedId(keys::flagOf(owner), TeamsManager::teams));
    } else if (owner == 1) {
        // The crown also marks the lone player's own piece: buildKnockout picks p1asil by whether
        // tac is set.
        piece.tac = ui::picture(piece.face().object(), "common/crown", {0, 0.1f}, 1.6f);
        piece.tac->order = 2;
    } else {
        // Targets are light and slippery, so that a touch is enough.
        disc.get<Body>()->mass = 0.5f;
        disc.get<Body>()->drag = 0.5f;
        disc.get<TableFriction>()->slowing = 1.2f;
    }
    return piece;
}

/// The clock, and each player's score and time bar.
class KnockoutScoreboard : public Component {
public:
    KnockoutScoreboard(GlobalGameManager& manager, SkorGoster1& referee, TimeWarnings& warnings)
        : manager_(manager), referee_(referee), warnings_(warnings),
          clock_(ui::plate(ui::pinned(object(), Anchor::top, {0, -52}), {}, {0, 0})) {
        // A lone player gets one chip and no time bar, so the loop over the bars in onLateFrame
        // has nothing to do.
        if (manager.fixture.solo()) {
            Object& place = ui::pinned(object(), Anchor::top, {300, -52});
            chips_.emplace_back(place.add<ui::ScoreChip>(ui::blue, "icons/star", Vec2(270, 94)));
            return;
        }
        for (int player = 1; player <= manager.fixture.players; ++player) {
            const ui::Seat seat = ui::seat(object(), player);
            chips_.emplace_back(ui::scoreChip(seat.corner, ui::playerTint(player), seat.place(90, 72)));
            Object& bar = seat.corner.child("time bar").at(seat.place(420, 36)).scaled({seat.inwards, 1, 1});
            bars_.emplace_back(bar.add<ui::Bar>(Vec2(440, 28), ui::playerTint(player).top));
        }
    }

private:
    void onLateFrame() override {
        clock_.text = ui::clockText(manager_.clock().secondsLeft);
        clock_.style.color = warnings_.clockRed() ? ui::red.top : ui::cream.top;
        const std::vector<int> scores = referee_.scores();
        if (manager_.fixture.solo())
            chips_.front()->set(fmt::format("{}/{}", scores.front(), piecesToKnockOut));
        const bool over = manager_.state().gameIsFinished;
        // Chips and bars are added in pairs and in player order, so one index serves both of them
        // and the scores.
        for (int player = 1; player <= std::ssize(bars_); ++player) {
            const bool onTurn = manager_.state().mayPlay(player);
            ui::ScoreChip& chip = *chips_[player - 1];
            chip.set(scores[player - 1]);
            // Once the match is over it is no one's turn: every chip is alike, neither ringed nor dimmed.
            if (over)
                chip.turn = ui::ScoreChip::Turn::None;
            else
                chip.setMyTurn(onTurn);
            ui::Bar& bar = *bars_[player - 1];
            // Off turn the bar is empty, whatever time the player has left, and shows no warning.
            bar.amount = onTurn ? manager_.timeBar(player).left : 0;
            bar.warning = onTurn && warnings_.barRed(player);
        }
    }

    // These three are held by reference and must live as long as the scoreboard, which sits on the
    // HUD while they sit on the controller.
    GlobalGameManager& manager_;
    SkorGoster1& referee_;
    TimeWarnings& warnings_;
    Label& clock_;
    std::vector<Ref<ui::ScoreChip>> chips_;
    std::vector<Ref<ui::Bar>> bars_;
};

} // namespace

void buildKnockout(Scene& scene) {
    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.menuScene = sceneNames::fingerMenu, .pauseCorner = Anchor::left});
    ui::flatCamera(scene, viewHalfHeight);
    Object& controller = scene.add("GameController").tagged("GameController");
    auto& manager = controller.add<GlobalGameManager>();
    controller.add<MatchSounds>(manager);
    auto& referee = controller.add<SkorGoster1>(manager, frame.result);
    ui::seatPlayers(scene, ui::seatFacings(manager.fixture.players));
    frame.hud.add<KnockoutScoreboard>(manager, referee, controller.add<TimeWarnings>(manager));

    const KnockoutLayout layout = knockoutLayout(manager.fixture.players);
    Object& floe = scene.add("floe");
    // The drawing keeps its own copy of the corners, because layout is gone once this function
    // returns.
    floe.add<Drawing>([corners = layout.corners](Painter& painter) { paintFloe(painter, corners); }, -10);
    floe.add<Still>().order = -10;
    addEdgeZones(scene, layout.corners);
    // The loop goes by the layout and not by the number of players: a lone player's layout has two
    // groups, and the targets are added as player 2's.
    for (int owner = 1; owner <= std::ssize(layout.pieces); ++owner)
        for (const Vec2 place : layout.pieces[owner - 1])
            if (enemymant& piece = addPiece(scene, manager, owner, place); piece.tac)
                referee.p1asil = piece;
    // This waits until all the pieces are placed, since findAll can only return discs that are
    // already in the scene. With several players no piece has a crown, so p1asil is empty and the
    // step is skipped.
    if (referee.p1asil)
        for (playerColliderManager* disc : scene.findAll<playerColliderManager>())
            disc->bossPiece = referee.p1asil->face().object();

    // The clock waits for the countdown in every game, but several players watch the roulette instead.
    shell::addCountdown(scene).canvasUst.setShown(manager.fixture.solo());
    // The roulette's constructor switches the manager off, and it stays off until the draw is
    // over.
    if (!manager.fixture.solo())
        ui::canvas(scene, "sirapanel", ui::order::countdown).add<sirakod1>(manager);
}

} // namespace thistlecap::soccer
