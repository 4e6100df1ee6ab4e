#pragma once

#include "engine/physics/collider_2d.h"
#include "party/push-bomb/art.h"

namespace thistlecap::push_bomb {

/// A player's spring launcher, with the zone in front of it. Its object stands on the rim and faces the
/// middle; its barrel swings by itself.
class Launcher : public Component {
public:
    Launcher(int player, bool botLook);

    /// The player's button or, for a bot, its badge: hidden when they are blown up.
    Ref<Object> control;

    /// Fires a ball, unless it rests after the last one or is blown up.
    void addforcebutton();
    /// Makes it a bot, which fires at random intervals and does not aim.
    void startBot() { run(randomBullet()); }
    /// Takes it out of play, and leaves a wreck in the way.
    void blowUp();
    /// Stops the swing.
    void standStill();

    /// The way that a ball would go now.
    Vec2 aim() const { return swivel_.right(); }

private:
    Routine randomBullet();

    int player_;
    bool botLook_;
    Object& zone_;
    Object& swivel_;
    CircleCollider2D& mount_;
    LauncherLook& look_;
    bool tekrarat_ = false; // It rests.
    bool patladi_ = false;  // It is blown up.
};

} // namespace thistlecap::push_bomb
