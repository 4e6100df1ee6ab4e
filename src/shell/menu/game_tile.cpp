/*
 * Draws a game's card and finds the one over a given point. `highlight`, `rest` and `blink` set
 * the object's scale and the logo's colour at once; `onLateFrame` then eases the drawn scale and
 * the light towards them, and `paintCard` blends its colours by that light. `ArrivalClick` is
 * separate and compares tiles by object name.
 */
#include "shell/menu/game_tile.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/stage.h"
#include "engine/widgets/control.h"
#include "ui/paint.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::shell {
namespace {

constexpr float cornerRadius = 48;
constexpr float logoWidth = 334;
constexpr float squash = 0.95f;
constexpr float glide = 0.3f; // The share of the way that the drawn card goes in a frame.

} // namespace

GameTile::GameTile(const Game& game)
    : card_(ui::drawing(object(), "card", [this](Painter& painter) { paintCard(painter); }).object()),
      logo_(card_.child("game_logo").at(0, (size.y - size.x) / 2).add<Sprite>(game.tile, Vec2(logoWidth))),
      players_(ui::label(card_, game.players, {0, -174}, {.size = 46, .width = logoWidth})) {
    object().add<BoxCollider2D>(size).asTrigger();
}

GameTile* GameTile::above(float x) {
    const auto hit = physics2D().raycast({x, 0}, {0, 1});
    return hit ? hit->object->get<GameTile>() : nullptr;
}

std::string GameTile::displayName() const {
    // Without a comma, `find` gives npos and the whole name is returned.
    return object().name.substr(0, object().name.find(','));
}

void GameTile::setLook(float scale, Color logoColor) {
    object().scaled({scale, scale, 0});
    logo_.color = logoColor;
}

void GameTile::onLateFrame() {
    const float scale = object().localScale.x;
    const Control* button = object().get<Control>();
    // From 0.9 towards 1.1 the drawn scale goes to 0.96, then 1.002, and so on.
    drawnScale_ = mix(drawnScale_, button && button->held() ? scale * squash : scale, glide);
    light_ = mix(light_, logo_.color == white ? 1.f : 0.f, glide);
    // The card inherits the object's scale, so that is divided out: 0.96 drawn on an object at 1.1
    // needs about 0.873. The object's scale must not be 0.
    card_.scaled(drawnScale_ / scale);
    players_.style.color = mix(ui::mist, ui::ink, light_);
    card_.setShown(std::abs(object().position().x) < stage().size.x / 2 + size.x);
}

void GameTile::paintCard(Painter& painter) const {
    constexpr float visibleLight = 0.02f;
    const Rect face{.size = size};
    if (light_ > visibleLight)
        painter.softBox(face.grown(12), cornerRadius, 56, ui::thistle.top.withAlpha(0.55f * light_));
    const Tint tint{mix(ui::plum.top, ui::cream.top, light_), mix(ui::plum.side, ui::cream.side, light_)};
    ui::paintSlab(painter, face, cornerRadius, tint, 15);
}

bool ArrivalClick::settleOn(const GameTile& tile) {
    // When B follows A, the first call returns false without a sound; the next clicks, stores B
    // and returns true.
    if (!soundplay_) {
        ui::playEffect(click_);
        index_ = tile.object().name;
    }
    soundplay_ = index_ == tile.object().name;
    return soundplay_;
}

} // namespace thistlecap::shell
