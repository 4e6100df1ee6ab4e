/*
 * Shows short-lived effects on one canvas that the scene shares, apart from confetti, which hangs
 * from the caller's object. A call for a banner first works out a text style and a place for the
 * seat, then addBanner clears the old banner from that spot, builds the new one and sets the tween
 * that ends it. Bursts and floating texts take no such care and may overlap. Banners count their
 * stay in game time, while the other movements here run in real time.
 */
#include "ui/effects.h"

#include "engine/animation/tween.h"
#include "engine/render/stage.h"
#include "ui/paint.h"
#include "ui/screen.h"

#include <algorithm>

namespace thistlecap::ui {
namespace {

/// The scene's canvas for effects, which is made on first use.
Object& effects() {
    struct Effects {
        Ref<Object> canvas;
    };
    // A reference and not a copy, so that the canvas made below is stored and the next call finds
    // it.
    Ref<Object>& root = shared<Effects>().canvas;
    if (!root)
        root = canvas(scene(), "Effects", order::effects);
    return *root;
}

Object& newEffect(std::string name, Vec2 stagePoint) {
    return effects().child(std::move(name)).at(stagePoint);
}

constexpr float bannerTextWidth = 1500;
constexpr float bannerEnds = 140; ///< The room at the ends of a banner, beyond its text.
constexpr float bannerDepth = 156;

TextStyle bannerStyle(Tint tint, float width) {
    return {.size = 88, .color = textOn(tint.top), .width = width};
}

/// Where a banner was asked for: the point, and the seat that it faces in quarter turns.
struct Spot {
    Vec2 point;
    int turns;
    bool operator==(const Spot&) const = default;
};

// Marks a banner with its spot, so that addBanner can tell banners from the other effects on the
// canvas and see which one to replace.
struct BannerSpot : Component {
    explicit BannerSpot(Spot spot) : spot(spot) {}
    Spot spot;
};

/// A banner that takes the place of any still standing where it is asked for, so that news never stacks.
Object& addBanner(std::string text, Tint tint, float seconds, Vec2 place, const TextStyle& style, Spot spot) {
    // Walks a copy of the children, so that destroying one cannot disturb the loop.
    for (Object* other : std::vector(effects().children()))
        if (const BannerSpot* standing = other->get<BannerSpot>(); standing && standing->spot == spot)
            other->destroyNow();
    const Vec2 size{measureText(text, style).x + bannerEnds, bannerDepth};
    Object& banner = newEffect("banner", place);
    banner.add<BannerSpot>(spot);
    banner.add<Drawing>([=](Painter& painter) { paintGlossySlab(painter, {.size = size}, 50, tint, 13); });
    label(banner, std::move(text), {0, 0}, style);
    banner.add<PopIn>();
    // Without `unscaled`, the wait follows game time, unlike the pop of PopIn: a banner stays up
    // while the game's clock stands still.
    tween::scale(banner, 0, 0.2f).delay(seconds).ease(Ease::InBack).onComplete([&banner] {
        banner.destroy();
    });
    return banner;
}

/// One place for each seat, of a banner `size` long and deep: see announceToSeats.
std::vector<SeatPlace> placesFor(const std::vector<int>& seats, Vec2 size, Vec2 stagePoint, bool turnsPoint) {
    const bool across = std::ranges::any_of(seats, [](int turns) { return turns % 2 == 0; });
    constexpr float gap = 12;
    std::vector<SeatPlace> places;
    for (const int turns : seats) {
        // A lone seat has its banner on the point itself. Among several, a banner 740 by 156 moves
        // 156 / 2 + 12 = 90 towards its seat. A sideways one must also clear half the length of
        // those lying across, so it moves 90 + 370 = 460.
        float towards = 0;
        if (seats.size() > 1)
            towards = size.y / 2 + gap + (turns % 2 == 1 && across ? size.x / 2 : 0);
        const float angle = 90.f * static_cast<float>(turns);
        // Either the whole place turns about the stage's centre, or just the step towards the seat
        // does. With the point (300, 0), a step of 90 and two quarter turns, the first gives
        // (-300, 90) and the second (300, 90).
        const Vec2 place = turnsPoint ? rotated(stagePoint - Vec2(0, towards), angle)
                                      : stagePoint + rotated(Vec2(0, -towards), angle);
        places.push_back({place, angle, turns});
    }
    return places;
}

/// One banner for each seat: lying at the point as that seat sees the table if `turnsPoint`, and otherwise
/// about the point itself.
void announceToSeats(const std::string& text, Tint tint, float seconds, Vec2 stagePoint, bool turnsPoint) {
    const std::vector<int> seats = seatTurns();
    const bool sideways = std::ranges::any_of(seats, [](int turns) { return turns % 2 == 1; });
    // Turned to a side, a banner must fit in the screen's height.
    constexpr float margin = 16;
    // On a stage 1080 high, a sideways seat brings the text's width down to 1080 - 32 - 140 = 908.
    // All seats share the style, so their banners are equally long.
    const TextStyle style =
        bannerStyle(tint, sideways ? std::min(bannerTextWidth, stage().size.y - 2 * margin - bannerEnds)
                                   : bannerTextWidth);
    const Vec2 size{measureText(text, style).x + bannerEnds, bannerDepth};
    // The spot holds the point asked for and not the seat's place, which can shift with the length
    // of the text; longer news would then miss the banner it should replace.
    for (const SeatPlace& seat : placesFor(seats, size, stagePoint, turnsPoint))
        addBanner(text, tint, seconds, seat.place, style, {stagePoint, seat.turns}).turned(seat.angle);
}

} // namespace

Particles& confetti(Object& parent) {
    return parent.child("confetti")
        .at(0, 260)
        .add<Particles>(ParticleStyle{
            .shape = ParticleShape::Confetti,
            .colors = {red.top, blue.top, yellow.top, green.top, thistle.top},
            .burst = 70,
            .rate = 22,
            .life = {2.5f, 4.5f},
            .size = {20, 30},
            .endScale = 1,
            .speed = {60, 420},
            .area = {2300, 900},
            .gravity = {0, -330, 0},
            .drag = 1.5f,
            .spin = {-260, 260},
            .unscaledTime = true,
        });
}

// The object is scaled by `radius`, so the sizes and speeds below are in radii: the ring grows
// from 0.5 to 0.5 * 3.2 = 1.6 of them.
void burst(Vec2 stagePoint, Color color, float radius) {
    Object& effect = newEffect("burst", stagePoint).scaled(radius);
    effect.add<Particles>(ParticleStyle{.shape = ParticleShape::Ring,
                                        .colors = {color},
                                        .burst = 1,
                                        .life = 0.28f,
                                        .size = 0.5f,
                                        .endScale = 3.2f,
                                        .fade = 0.8f,
                                        .speed = 0,
                                        .unscaledTime = true});
    // This spray ends the whole effect. Its dots live at least 0.35 s and the ring 0.28 s, so the
    // ring is never cut short.
    effect.add<Particles>(ParticleStyle{.colors = {color, color, mix(color, white, 0.6f)},
                                        .burst = 14,
                                        .life = {0.35f, 0.6f},
                                        .size = {0.12f, 0.26f},
                                        .speed = {2.5f, 5.5f},
                                        .drag = 4,
                                        .unscaledTime = true,
                                        .destroyWhenDone = true});
}

Object& floatText(std::string text, Vec2 stagePoint, Color color, float angle) {
    constexpr float life = 0.9f;
    Object& effect = newEffect("floating text", stagePoint).turned(angle);
    auto& shown = effect.add<Label>(std::move(text), TextStyle{.size = 72, .color = color, .outline = ink});
    effect.add<PopIn>();
    // `up` is the object's own, so the text must be turned first; it then rises as its reader sees
    // it.
    tween::move(effect, effect.position() + effect.up() * 110.f, life).unscaled();
    // The cubic ease keeps the text readable for most of its way: halfway through, it has lost 0.5
    // cubed, an eighth, of its opacity.
    tween::fade(shown, 0, life).ease(Ease::InCubic).unscaled().onComplete([&effect] { effect.destroy(); });
    return effect;
}

// Uses the spot of seat turn 0, so it also replaces that seat's banner from a call to every seat
// at the same point.
Object& announce(std::string text, Tint tint, float seconds, Vec2 stagePoint) {
    return addBanner(std::move(text), tint, seconds, stagePoint, bannerStyle(tint, bannerTextWidth),
                     {stagePoint, 0});
}

void announceToAll(std::string text, Tint tint, float seconds, Vec2 stagePoint) {
    announceToSeats(text, tint, seconds, stagePoint, true);
}

void announceToAllAbout(Vec2 sharedPoint, std::string text, Tint tint, float seconds) {
    announceToSeats(text, tint, seconds, sharedPoint, false);
}

std::vector<SeatPlace> placesForEverySeat(Vec2 size) {
    return placesFor(seatTurns(), size, Vec2(0), true);
}

// The scale to return to was read when the component was made, so an object must be scaled before
// PopIn is added. Setting zero at once keeps it hidden through the delay, and makes a second
// showing start afresh.
void PopIn::onEnable() {
    object().localScale = Vec3(0);
    tween::scale(object(), rest_, 0.28f).delay(delay_).ease(Ease::OutBack).unscaled();
}

} // namespace thistlecap::ui
