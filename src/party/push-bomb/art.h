#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/scene.h"

// How things look. None of this decides anything.
namespace thistlecap::push_bomb {

/// The bomb. While its fuse burns it panics, inside a ring that closes.
class BombLook : public Drawable {
public:
    BombLook();

    float burnt = 0; ///< The share of the fuse that is gone.

    /// Gives it a colour, with a wobble.
    void paint(Tint tint);
    void draw(Painter& painter) const override;

private:
    Picture ball_;
    Picture calm_{"push-bomb/calm"};
    Picture scared_{"push-bomb/scared"};
};

/// A barrel along the x axis, with its spring, its line of aim and the next ball.
class LauncherLook : public Drawable {
public:
    LauncherLook(int player, bool bot);

    /// The spring shoots out, and is wound back over the time of rest.
    void fire(float restTime);
    void draw(Painter& painter) const override;

private:
    void onFrame() override;

    Tint tint_;
    Picture skull_; // For a bot.
    float restTime_ = 1;
    float wound_ = 1; // From 0 just after a shot to 1 when it is ready.
};

/// The wooden table with the round pit.
void addArenaLook(Scene& scene);
/// A zone about its object, which stands on the rim and faces the middle.
void addZoneLook(Object& zone, int player);
void addWreckLook(Object& launcher, int player);
Object& addLampLook(Object& pad);
Object& addBallLook(Object& ball, int player, bool bot);
/// What a bot has in place of a button, upright for the lone player.
Object& addBotBadge(Object& parent, Vec2 place, int player);
/// Fire and smoke that clear themselves away, and a shake of the camera.
void addBlast(Vec2 place);

} // namespace thistlecap::push_bomb
