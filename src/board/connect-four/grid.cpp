/*
 * Draws the rack and its pieces in world units and shows the state of play, without applying any
 * rules. Layers do the main trick: pieces sit between a dark back and a front of tiles with holes,
 * so they are seen through the holes. The caller gets a piece from addPiece and moves it itself;
 * the grid keeps a reference with its side, which celebrate later uses to tell winners from
 * losers. The side cards stand apart and draw themselves from their toMove flag.
 */
#include "board/connect-four/grid.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/scene/game_time.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace thistlecap::connect_four {
namespace {

enum Order { Back, Pieces, Front, Marks };

constexpr float pieceWidth = 0.94f;
// Cell centres lie on whole numbers, so the rack reaches half a unit past the outer ones: with 8
// by 8 its centre is (3.5, -3.5), and it spans x -0.5 to 7.5 and y -7.5 to 0.5.
constexpr Rect rack{{(numColumns - 1) / 2.f, -(numRows - 1) / 2.f}, {numColumns, numRows}};

void paintBack(Painter& painter) {
    painter.softBox({{rack.centre.x, rack.min().y - 0.5f}, {10.6f, 0.3f}}, 0.15f, 0.2f, ui::shade);
    painter.box(rack, 0, ui::ink);
}

void paintFront(Painter& painter, Picture hole) {
    // The tiles overlap a little, so that no seam shows between them.
    for (int column = 0; column < numColumns; ++column)
        for (int row = 0; row < numRows; ++row)
            painter.picture(hole, {placeOf({column, row}), Vec2(1.1f)});
    for (const float y : {rack.min().y - 0.04f, rack.max().y + 0.04f})
        painter.box({{rack.centre.x, y}, {rack.size.x + 0.4f, 0.18f}}, 0, ui::yellow.top);
    painter.box({{rack.centre.x, rack.min().y - 0.2f}, {rack.size.x + 0.4f, 0.18f}}, 0, ui::yellow.side);
    for (const float x : {rack.min().x - 0.2f, rack.max().x + 0.2f}) {
        ui::paintSlab(painter, {{x, rack.centre.y - 0.05f}, {0.42f, rack.size.y + 0.5f}}, 0.2f, ui::thistle,
                      0.08f);
        painter.line({x - 0.07f, rack.max().y}, {x - 0.07f, rack.min().y + 0.3f}, 0.07f, ui::thistle.light());
        ui::paintGlossySlab(painter, {{x, rack.min().y - 0.25f}, {1.3f, 0.4f}}, 0.19f, ui::thistle, 0.08f);
    }
}

void paintMarker(Painter& painter) {
    painter.circle({0, 0}, 0.36f, white.withAlpha(0.25f));
    painter.ring({0, 0}, 0.28f + 0.03f * std::sin(6 * gameTime().sinceLoad), 0.07f, white);
}

} // namespace

// The marker stays hidden until showLanding gets a cell.
Grid::Grid() : marker_(object().child("landing marker").hide().add<Drawing>(paintMarker, Pieces)) {
    object().add<Drawing>(paintBack, Back);
    const Picture hole = "connect-four/hole";
    object().add<Drawing>([hole](Painter& painter) { paintFront(painter, hole); }, Front);
}

Object& Grid::addPiece(Piece side, float x) {
    Object& piece = object().child("piece").at(x, waitingHeight);
    piece.add<Sprite>(Picture("connect-four/piece", tintOf(side)), pieceWidth).order = Pieces;
    piece.add<ui::PopIn>();
    pieces_.emplace_back(side, piece);
    return piece;
}

void Grid::showLanding(std::optional<Cell> cell, Piece side) {
    marker_.object().setShown(cell.has_value());
    marker_.color = tintOf(side).top;
    if (cell)
        marker_.object().at(placeOf(*cell));
}

void Grid::celebrate(Piece winner, const std::vector<Cell>& line) {
    for (const auto& [side, piece] : pieces_) {
        if (side != winner) {
            tween::fade(*piece->get<Sprite>(), 0.45f, 0.4f);
            continue;
        }
        // Starting 18 degrees to one side centres the 36 degree swing on upright, from -18 to 18
        // and back.
        piece->turned(-18.f);
        tween::spin(*piece, {0, 0, 36}, 0.22f).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo);
    }
    // Halos and bursts run along the line in the order of its cells, at 0, 0.14, 0.28 and 0.42
    // seconds for four; a longer line just goes on.
    float delay = 0;
    for (const Cell cell : line) {
        Object& halo = object().child("halo").at(placeOf(cell));
        halo.add<Drawing>([](Painter& painter) { painter.ring({0, 0}, 0.46f, 0.13f, white); }, Marks);
        halo.add<ui::PopIn>(delay);
        after(delay, [&halo, winner] { ui::burst(stagePosition(halo), tintOf(winner).top, 130); });
        delay += 0.14f;
    }
}

SideCard::SideCard(Piece side, std::string name, std::string prompt)
    : tint_(tintOf(side)), mascot_("connect-four/piece", tint_), name_(std::move(name)),
      prompt_(std::move(prompt)) {}

void SideCard::draw(Painter& painter) const {
    const float hop = toMove ? 18 * std::abs(std::sin(4 * gameTime().sinceLoad)) : 0;
    ui::paintSlab(painter, {.size = {310, 400}}, 52, toMove ? ui::cream : ui::plum, 14);
    // The shadow narrows from 74 to 56 as the mascot rises by up to 18.
    painter.ellipse({0, -38}, {74 - hop, 14}, ui::shade);
    painter.picture(mascot_, {{0, 62 + hop}, Vec2(200)});
    painter.text(name_, {0, -122}, {.size = 60, .color = toMove ? tint_.side : ui::mist, .width = 270});
    if (toMove)
        painter.text(prompt_, {0, -280}, {.size = 46, .color = ui::cream.top, .width = 340});
}

} // namespace thistlecap::connect_four
