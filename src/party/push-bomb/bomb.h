#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "party/push-bomb/art.h"

#include <map>

namespace thistlecap::push_bomb {

/// How long a bomb may stay in a zone.
inline constexpr float fuseTime = 1.2f;

/// Marks the trigger in front of a player's launcher.
struct Zone : Component {
    explicit Zone(int player) : player(player) {}
    int player;
};

/// The bomb: takes the colour of the last ball to hit it, and blows up the player in whose zone it stays.
class ColorChange : public Component {
public:
    /// Left alone outside the zones, it rolls to `hollow`.
    explicit ColorChange(Vec2 hollow);

    /// Fires once, with the player who is blown up.
    Signal<int> exploded;

    void paint(Tint tint) { look_.paint(tint); }

private:
    void onStart() override;
    void onStep() override;
    void onTriggerEnter(const Contact& contact) override;
    void onTriggerExit(const Contact& contact) override;
    void explode(int player);

    Vec2 hollow_;
    Body2D& body_;
    Collider2D& collider_;
    AudioSource& anases_;
    BombLook& look_;
    std::map<int, float> patlamatimer_; // The fuse time left in each zone that it touches, by player.
};

} // namespace thistlecap::push_bomb
