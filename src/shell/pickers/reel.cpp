/*
 * Fills a strip with random tiles, brakes it to rest and loads the scene of the tile that ends at
 * the marker. One press fills the strip; from then on each frame lowers the speed, looks up the
 * tile at the marker and draws the next deceleration, while a second component moves the strip by
 * that same speed. At speed 0 the last highlighted tile names the scene.
 */
#include "shell/pickers/reel.h"

#include "engine/core/random.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "ui/sound.h"

#include <array>

namespace thistlecap::shell {
namespace {

/// The last draw that gives each kind.
constexpr std::array<int, casekode::kindCount> lastDraws{
    80,   150,  200,  300,  375,  450,  525,  600,  650,  725,  800,  900,  1000, 1050, 1100,
    1200, 1350, 1500, 1650, 1800, 1950, 2100, 2250, 2400, 2550, 2750, 2900, 3100, 3250, 3499};

constexpr int tilesBeforeMarker = 4; // So that the widest screen is full from the first frame.
constexpr float creepSpeed = -5;

float drawBetween(int low, int high) {
    return static_cast<float>(rng().between(low, high));
}

/// The faster the reel, the harder it brakes.
float nextDeceleration(float speed, float current) {
    // Speeds are negative, so greater means slower. Above -4000 the reel brakes gently, above
    // -7000 hard, and at -7000 or faster it keeps the deceleration that caseBtn drew.
    if (speed > -4000)
        return drawBetween(1500, 2999);
    return speed > -7000 ? drawBetween(3500, 3999) : current;
}

} // namespace

std::optional<int> casekode::kindFor(int draw) {
    if ((draw > 800 && draw <= 850) || (draw > 900 && draw <= 925))
        return std::nullopt;
    // Finds the first band whose last draw is not below this one: 80 gives kind 0, 81 gives kind 1
    // and 860 gives kind 11. A draw above 3499 would give 30, which is no kind.
    return static_cast<int>(std::lower_bound(lastDraws.begin(), lastDraws.end(), draw) - lastDraws.begin());
}

void casekode::caseBtn() {
    if (std::exchange(openCase_, true))
        return;
    parts_.spinbutton.setEnabled(false);
    parts_.panel.show();
    simulateCases();
    velocity_ = drawBetween(4500, 5499);
    parts_.scroolpanelnormal.hide();
}

void casekode::simulateCases() {
    for (int place = 0; place < tileCount; ++place) {
        const std::optional<int> drawn = kindFor(rng().between(0, lastDraws.back()));
        if (drawn) {
            parts_.games[*drawn]->picture = parts_.ws.cases[*drawn];
            parts_.games[*drawn]->color = white;
        }
        // A draw between the bands, such as 820, still needs a tile: it gets kind 0, but lights no
        // picture in the legend.
        const Kind& kind = parts_.pref[drawn.value_or(0)];
        Object& tile = scene().spawn(kind.name, kind.build, &parts_.sp);
        tile.name += std::to_string(place);
        // Tile 4 starts at 0 and tile 79 at 26250. Even the weakest braking stops the strip after
        // about 13600 units, so the tiles last.
        tile.at(static_cast<float>(place - tilesBeforeMarker) * tilePitch, 0);
        paneldekiler_.emplace_back(tile.get<GameTile>());
    }
    restAll();
}

void casekode::onFrame() {
    if (!openCase_)
        return;
    scrolspeed = moveTowards(scrolspeed, 0.f, velocity_ * gameTime().delta);
    if (GameTile* tile = GameTile::above(ortakonum_.x))
        follow(*tile);
    else if (scrolspeed == 0)
        creep();
    else
        restAll();
    velocity_ = nextDeceleration(scrolspeed, velocity_);
}

void casekode::follow(GameTile& tile) {
    thobj_ = tile;
    parts_.gamenames.text = tile.displayName();
    tile.highlight(highlightedScale);
    if (scrolspeed == 0)
        stand();
    else if (!click_.settleOn(tile))
        restAll();
}

// It stands between two tiles: the last one counts, unless the next creeps under the marker in time.
void casekode::creep() {
    scrolspeed = moveTowards(scrolspeed, creepSpeed, velocity_ * gameTime().delta);
    if (thobj_)
        stand();
}

void casekode::stand() {
    constexpr float soundDelay = 0.1f;
    restAll();
    thobj_->highlight(highlightedScale);
    gamename_ = thobj_->object().tag;
    if (!std::exchange(sonsesplay_, true)) {
        after(soundDelay, [] { ui::playEffect("common/star"); });
        stopped();
    }
    run(gamego());
}

Routine casekode::gamego() {
    constexpr float blinkTime = 0.2f;
    constexpr float showTime = 2;
    if (!std::exchange(sonhareket_, true)) {
        thobj_->blink(restingScale);
        co_await seconds(blinkTime);
        thobj_->highlight(highlightedScale);
    }
    co_await seconds(showTime);
    // Reads the name only after the wait, so a tile that creeps under the marker meanwhile still
    // changes the game that loads.
    scenes().load(gamename_);
}

void casekode::restAll() {
    for (const Ref<GameTile>& tile : paneldekiler_)
        tile->rest(restingScale);
}

void sprintscrool::onFrame() {
    if (cs_.openCase())
        object().move(object().right() * (cs_.scrolspeed * gameTime().delta));
}

} // namespace thistlecap::shell
