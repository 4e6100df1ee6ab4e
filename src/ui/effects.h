#pragma once

#include "engine/render/particles.h"
#include "ui/theme.h"

// Small celebrations. Those placed on the stage lie over the whole game, and clear themselves away.
namespace thistlecap::ui {

/// Confetti that rains over the whole screen while its object, a child of a canvas, is shown.
Particles& confetti(Object& parent);
/// A ring and a spray of dots about a point of the stage, reaching about `radius`.
void burst(Vec2 stagePoint, Color color, float radius = 110);
/// A text, such as "+1", that rises from a point of the stage and fades. `angle` turns it to face a seat.
/// The object that it returns goes with it.
Object& floatText(std::string text, Vec2 stagePoint, Color color, float angle = 0);
/// A banner that pops up, stays for `seconds` of game time and goes. It takes no touches. It takes the place
/// of one still standing where the same is asked for: at that point and, for the banners below, that seat.
Object& announce(std::string text, Tint tint, float seconds = 1.2f, Vec2 stagePoint = Vec2(0));
/// The same news for every seat of the scene (see `seatPlayers`): one banner turned to each, lying at
/// `stagePoint` as that seat sees the table, and moved towards it clear of the others.
void announceToAll(std::string text, Tint tint, float seconds = 1.2f, Vec2 stagePoint = Vec2(0));
/// The same, about a point that every seat shares, such as the centre of a board that lies off the stage's:
/// each banner is turned to its seat and moved towards it from there.
void announceToAllAbout(Vec2 sharedPoint, std::string text, Tint tint, float seconds = 1.2f);

/// Where one seat's copy of a call lies, and the angle that turns it to them.
struct SeatPlace {
    Vec2 place;
    float angle;
    int turns; ///< Of the seat, as `seatTurns` counts them.
};
/// The places of a call `size` long and deep for every seat of the scene, about the centre of the stage, as
/// the banners of `announceToAll` lie.
std::vector<SeatPlace> placesForEverySeat(Vec2 size);

/// Makes its object spring up from nothing each time that it is shown, in real time.
class PopIn : public Component {
public:
    explicit PopIn(float delay = 0) : delay_(delay), rest_(object().localScale) {}

private:
    void onEnable() override;

    float delay_;
    Vec3 rest_;
};

} // namespace thistlecap::ui
