/*
 * Assembles the shell's decorative pictures and starts their endless tweens; callers get the
 * object back to place or change further.
 */
#include "shell/branding.h"

#include "engine/animation/tween.h"
#include "ui/screen.h"

namespace thistlecap::shell {

Object& addMascot(Object& parent, Vec2 place, float width) {
    constexpr float sway = 4;
    constexpr float swayTime = 1.3f;
    // The object stands half a width below the place and the picture half a width above the
    // object, so the mascot is centred on the place but pivots at its foot. It starts at 4 degrees
    // and turns by -8, swinging between 4 and -4.
    Object& foot = parent.child("mascot").at(place - Vec2(0, width / 2)).turned(sway);
    ui::picture(foot, "shell/mascot", {0, width / 2}, width);
    tween::spin(foot, {0, 0, -2 * sway}, swayTime).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo);
    return foot;
}

Object& addLogo(Object& parent, Vec2 place) {
    constexpr float mascotWidth = 168;
    constexpr float gap = 20;
    constexpr TextStyle style{.size = 140, .color = ui::cream.top, .shadow = ui::ink};
    Object& logo = parent.child("logo").at(place);
    const Label& name = ui::label(logo, "Thistlecap", {(mascotWidth + gap) / 2, 0}, style);
    // If the name were 700 wide, it would span -256 to 444 and the mascot -444 to -276: a gap of
    // 20, and the whole centred.
    addMascot(logo, {-(name.size().x + gap) / 2, 8}, mascotWidth);
    return logo;
}

Object& addRays(Object& parent, Vec2 place, float width, Color color) {
    constexpr float secondsPerTurn = 40;
    Object& rays = ui::picture(parent, "shell/rays", place, width, color).object();
    tween::spin(rays, {0, 0, -360}, secondsPerTurn).ease(Ease::Linear).loops(Tween::forever);
    return rays;
}

} // namespace thistlecap::shell
