#pragma once

#include "engine/render/drawing.h"
#include "engine/render/sprite.h"
#include "soccer/core/flick/flick.h"

namespace thistlecap::soccer {

/// The tags of the balls in the zones of players 1 to 4.
inline constexpr std::array ballTags{"Player", "Player_2", "Player3", "Player4"};
inline constexpr float challengeBallRadius = 1.05f;

/// A player's part of the table, which lights up when a ball rolls in. Its object is a trigger.
class Zone : public Drawable {
public:
    Zone(int player, Vec2 floorSize) : player(player), floorSize_(floorSize) {}

    const int player;

    void flash();
    void draw(Painter& painter) const override;

private:
    Vec2 floorSize_;
    float glow_ = 0;
};

/// Scoring system: a ball, which belongs to the player whose zone it entered last, and which only they flick.
class puanlamasistemi : public Flick {
public:
    explicit puanlamasistemi(int owner);

    int owner() const { return owner_; }

private:
    bool mayShoot() const override;
    std::optional<TeamSettings> team() const override { return teamOf(1); }
    void onShot(float power) override;
    void onTriggerEnter(const Contact& contact) override;
    void onContactEnter(const Contact& contact) override;
    void handTo(int player);

    Sprite& face_;
    int owner_ = 0;
};

/// A bar between the zones, which wobbles and changes colour when a ball of player 1 or 2 hits it.
class TemasBallChanggle : public Component {
public:
    explicit TemasBallChanggle(Drawing& Cubuk) : Cubuk_(Cubuk) {}

private:
    void onContactEnter(const Contact& contact) override;

    Drawing& Cubuk_;
};

} // namespace thistlecap::soccer
