/*
 * Draws the tournament as a bracket that closes in from both sides on a cup, with news and buttons
 * below. `TournamentManager` supplies the level reached, which `Progress` wraps so that the
 * drawing helpers can ask who won, who lost and which team is the player's. Those answers come
 * from comparing teams between neighbouring rounds: the winner of `place` stands at `place / 2` in
 * the next round. `buildTournament` adds the lines before the badges, so that the badges cover the
 * ends of the lines.
 */
#include "soccer/core/look/badges.h"
#include "soccer/core/menus/bracket.h"
#include "soccer/core/menus/screens/parts.h"
#include "soccer/core/menus/screens/screens.h"
#include "soccer/core/menus/tournament_manager.h"
#include "soccer/core/pulses.h"
#include "ui/effects.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::soccer {
namespace {

using bracket::championRound;
using bracket::placesIn;

constexpr float middleY = -20;
constexpr float footY = -440;
// Indexed by round, with the champion's place last.
constexpr std::array radii{68.f, 74.f, 82.f, 108.f}; // Of the badges in each round.

/// Where a place lies. The two halves of the draw close in on the cup from the left and from the right.
Vec2 spotOf(int round, int place) {
    constexpr std::array columns{790.f, 530.f, 280.f};
    constexpr float firstPitch = 210;
    // The champion has to be handled first: there is no column for that round, and half of its
    // single place would be 0, which the remainder below cannot divide by.
    if (round == championRound)
        return {0, 250};
    const int perHalf = placesIn(round) / 2;
    const float x = place < perHalf ? -columns[round] : columns[round];
    // The spacing doubles with each round: 210, 420, 840. This puts a place halfway between the
    // two that feed it. On the left, round 0 has offsets 315 and 105 at the top, and their winner
    // stands at 210.
    return {x, middleY - ui::spread(place % perHalf, perHalf, firstPitch * static_cast<float>(1 << round))};
}

/// How far a tournament has come, as its picture needs it.
struct Progress {
    int lastKnownRound; ///< -1 if there is nothing to show.

    bool knows(int round) const { return round <= lastKnownRound; }
    // The player's team is the one at place 0 of round 0. Teams are compared by number, so this
    // relies on a team being in the draw only once. `knows` comes first, so that no unknown round
    // is looked up.
    bool isPlayer(int round, int place) const {
        return knows(round) && bracket::teamAt(round, place) == bracket::teamAt(0, 0);
    }
    bool won(int round, int place) const {
        return knows(round + 1) && bracket::teamAt(round + 1, place / 2) == bracket::teamAt(round, place);
    }
    // In the last known round nobody has lost yet, as its matches are still to come. Without the
    // first test, all its teams would count as beaten.
    bool lost(int round, int place) const { return round < lastKnownRound && !won(round, place); }
};

/// The line from a place to the one that its winner goes on to.
void addLine(Object& parent, int round, int place, Color color) {
    const Vec2 from = spotOf(round, place);
    const Vec2 to = spotOf(round + 1, place / 2);
    // Lines between rounds turn about halfway: from -790 to -530 the turn is at -652.2. From the
    // final, the line turns at its own start, so it rises straight up and then runs across to the
    // champion.
    const float turnX = round + 1 == championRound ? from.x : mix(from.x, to.x, 0.53f);
    const std::array points{from, Vec2(turnX, from.y), Vec2(turnX, to.y), to};
    ui::drawing(parent, "line", [points, color](Painter& painter) { painter.polyline(points, 10, color); });
}

void addLines(Object& canvas, Progress progress) {
    // The winners' lines share their last stretch with the losers', so they lie on top.
    Object& plain = canvas.child("lines");
    Object& travelled = canvas.child("travelled lines");
    for (int round = 0; round < championRound; ++round) {
        for (int place = 0; place < placesIn(round); ++place) {
            // `won` is also false while the next round is unknown, so matches not yet played get
            // the plain line.
            if (progress.won(round, place))
                addLine(travelled, round, place, progress.isPlayer(round, place) ? ui::yellow.top : ui::mist);
            else
                addLine(plain, round, place, ui::plum.top);
        }
    }
}

void paintEmptyPlace(Painter& painter, float radius) {
    painter.circle({0, 0}, radius, ui::ink);
    painter.ring({0, 0}, radius - 4, 8, ui::plum.top);
    painter.text("?", {0, 0}, {.size = radius, .color = ui::plum.top});
}

void addPlace(Object& canvas, const TournamentManager& manager, Progress progress, int round, int place) {
    const float radius = radii[round];
    Object& spot =
        canvas.child(fmt::format("Level{}Teams {}", "ABCD"[round], place)).at(spotOf(round, place));
    // Without a known team there is nothing to look up, so the place gets a question mark and
    // leaves before `teamAt` is called.
    if (!progress.knows(round)) {
        spot.add<Drawing>([radius](Painter& painter) { paintEmptyPlace(painter, radius); });
        return;
    }

    const int team = bracket::teamAt(round, place);
    const bool isPlayer = progress.isPlayer(round, place);
    const bool lost = progress.lost(round, place);
    // The badge is looked up once, and the results are captured by value, since the painter runs
    // after this function has returned.
    auto& badge = ui::drawing(spot, "badge", [=, picture = badgeOf(team)](Painter& painter) {
        if (isPlayer)
            painter.circle({0, -3}, radius + 12, ui::yellow.top);
        paintBadge(painter, picture, {0, 0}, radius);
    });
    if (lost)
        badge.color = mix(white, ui::dusk, 0.7f);
    if (round == 0)
        ui::label(spot, std::string(teamName(team)), {0, -radius - 35},
                  {.size = 36,
                   .color = isPlayer ? ui::yellow.top
                            : lost   ? ui::stone.top
                                     : ui::cream.top});

    // Only the newest round is animated. Its badges pop in one after another: place 0 is given 0.1
    // and place 3 is given 0.34.
    if (round != progress.lastKnownRound)
        return;
    spot.add<ui::PopIn>(0.1f + 0.08f * static_cast<float>(place));
    // Places 0 and 1 are the player's next match, as the player starts at place 0 and 0 / 2 stays
    // 0. The beat is on the badge and the pop on its parent, so they work on different objects.
    if (manager.goesOn() && place < 2)
        badge.object().add<HeartBeatAnimationEffect>(1.08f);
}

void addCup(Object& canvas) {
    ui::picture(canvas, "soccer/cup", {0, middleY + 10}, 280);
    ui::picture(canvas, "common/coin", {-66, -182}, 54);
    ui::label(canvas, std::to_string(TournamentManager::prize), {30, -182},
              {.size = 52, .color = ui::yellow.top});
}

/// A heading and a line that tell how the player stands.
std::pair<std::string, std::string> newsOf(const TournamentManager& manager) {
    constexpr std::array roundNames{"Quarter-final", "Semi-final", "Final"};
    const int round = manager.torunamentLevel();
    const auto nameAt = [round](int place) { return teamName(bracket::teamAt(round, place)); };
    // The order of the tests matters. `roundNames` has no entry for the champion's round, so it
    // may be indexed only while the player goes on. In the last case place 0 holds the team that
    // beat the player, because the player's match feeds that place.
    if (manager.goesOn())
        return {roundNames[round], fmt::format("{} v {}", nameAt(0), nameAt(1))};
    if (bracket::playerIsIn())
        return {"Champions!", fmt::format("The {} lift the cup", nameAt(0))};
    return {"Knocked out", fmt::format("Beaten by the {}", nameAt(0))};
}

void addNews(Object& canvas, const TournamentManager& manager) {
    const auto [heading, line] = newsOf(manager);
    ui::label(canvas, heading, {0, -264}, {.size = 60, .color = ui::cream.top, .shadow = ui::ink});
    ui::label(canvas, line, {0, -326}, {.size = 44, .color = ui::mist});
}

void addButtons(Object& canvas, TournamentManager& manager) {
    const bool canStart = manager.isValid();
    const bool canGiveUp = manager.goesOn() || !manager.isValid();
    // With both, the start button spans -50 to 390 and the other -390 to -90, so the pair is
    // centred with 40 between them. A valid tournament that is over offers only the start button,
    // and an invalid one only "Give up".
    const bool hasBoth = canStart && canGiveUp;
    if (canStart)
        manager.bindStart(textButton(
            canvas, "BtnStart", manager.startCaption(), {hasBoth ? 170 : 0, footY},
            {.size = {440, 120}, .tint = bracket::playerIsIn() ? ui::green : ui::thistle, .textSize = 60}));
    if (canGiveUp)
        manager.bindExit(textButton(canvas, "BtnExit", "Give up", {hasBoth ? -240 : 0, footY},
                                    {.size = {300, 120}, .tint = ui::plum}));
    manager.bindBack(backButton(canvas));
}

} // namespace

void buildTournament(Scene& scene) {
    Object& canvas = titledScreen(scene, "Tournament");
    auto& manager = canvas.add<TournamentManager>();
    // With -1 no round is known, so the whole bracket is drawn with question marks and plain
    // lines.
    const Progress progress{manager.isValid() ? manager.torunamentLevel() : -1};

    addLines(canvas, progress);
    for (int round = 0; round <= championRound; ++round)
        for (int place = 0; place < placesIn(round); ++place)
            addPlace(canvas, manager, progress, round, place);
    addCup(canvas);
    if (manager.isValid())
        addNews(canvas, manager);
    addButtons(canvas, manager);

    // True only when the champion's round is known and the player's team stands in it. The
    // celebration runs each time the screen is built in that state.
    if (progress.isPlayer(championRound, 0)) {
        ui::confetti(canvas);
        ui::playEffect("common/fanfare", ui::jingleVolume);
    }
}

} // namespace thistlecap::soccer
