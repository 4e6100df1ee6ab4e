/*
 * Divides the table among one to four players and puts up the banners that announce a result.
 * stationsFor is the base: its areas place the mats, and its corners decide which way each
 * player's banner faces. Both kinds of verdict go through addBanner, which ties the banner's life
 * on screen to the result card. Painting callbacks hold copies of what they need, since they run
 * after the function that made them has returned.
 */
#include "popit/common/stations.h"

#include "engine/store/store.h"
#include "ui/effects.h"
#include "ui/outcome.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::popit {
namespace {

constexpr Rect field{{0, 4}, {1864, 1016}};
constexpr float rimWidth = 18;
constexpr float matMargin = 12;

/// Hides its object as the card opens, in the frame that it does.
class GivesWayToCard : public Component {
public:
    explicit GivesWayToCard(const ui::Panel& card) : card_(card) {}

private:
    void onLateFrame() override {
        // An empty reference counts as an open card, and is tested first so that it is not
        // followed.
        if (!card_ || card_->isOpen())
            object().hide();
    }

    Ref<const ui::Panel> card_;
};

Object& addBanner(Object& canvas, const ui::Panel& card, std::string text, Tint tint, Vec2 place,
                  float facing, float width = 0) {
    constexpr Vec2 padding{110, 38}; // Round the text.
    constexpr float rim = 9;
    // The wrap width is what remains once the padding and both rims are taken off. A width of 400
    // leaves 400 - 110 - 18 = 272 for the text. At 0 no limit is set.
    const TextStyle style{.size = 80,
                          .color = ui::textOn(tint.top),
                          .width = width > 0 ? width - padding.x - 2 * rim : 0,
                          .wrap = true};
    const Rect face{.size = measureText(text, style) + padding};
    Object& banner = canvas.child("verdict").at(place).turned(facing);
    banner.add<Drawing>([=](Painter& painter) {
        ui::paintSlab(painter, face.grown(rim), 50, ui::cream, 11);
        painter.box(face, 42, tint.top);
    });
    ui::label(banner, std::move(text), {0, 0}, style);
    banner.add<ui::PopIn>();
    banner.add<GivesWayToCard>(card);
    return banner;
}

} // namespace

std::vector<Station> stationsFor(int players) {
    // Indexed by player - 1, so there can be no more than four players. Neighbours in the list sit
    // at opposite corners, which puts players 1 and 2 across the table from each other.
    constexpr std::array corners{Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1)};
    if (players == 1)
        return {{1, field, corners[0]}};
    const Vec2 size = field.size / Vec2(2, players == 2 ? 1 : 2);
    std::vector<Station> stations;
    for (int player = 1; player <= players; ++player) {
        const Vec2 corner = corners[player - 1];
        // Each area is moved from the middle by half of the space it leaves free. For two players
        // that is 466 sideways and nothing up or down, so corner.y then only sets the facing; for
        // four it is 466 and 254.
        stations.push_back({player, {field.centre + corner * (field.size - size) / 2.f, size}, corner});
    }
    if (players == 3)
        stations.front().area.centre.x = field.centre.x; // Red has the near edge alone.
    return stations;
}

int storedPlayerCount(const char* key) {
    // A stored 0 becomes 1 and a 9 becomes 4, which keeps the count within the corners that
    // stationsFor indexes.
    return std::clamp(store().getInt(key), 1, 4);
}

void addStationTable(Object& canvas, int players, Color surface, std::function<void(Painter&)> paintPattern) {
    // One player has the whole table, so no mat is outlined. The outlines are painted after the
    // pattern and lie over it.
    const std::vector<Station> mats = players > 1 ? stationsFor(players) : std::vector<Station>();
    ui::drawing(canvas, "table", [=](Painter& painter) {
        ui::paintTable(painter, field, rimWidth, surface);
        paintPattern(painter);
        for (const Station& mat : mats)
            painter.boxOutline(mat.area.grown(-matMargin), 30, 7, mat.tint().top);
    });
}

void showerWithStars(Object& canvas, Vec2 centre, float radius) {
    // The object is scaled by the radius, so the sizes and speeds below are fractions of it: at
    // radius 220, a speed of 2.6 is 572 units a second.
    canvas.child("stars").at(centre).scaled(radius).add<Particles>(
        ParticleStyle{.shape = ParticleShape::Star,
                      .colors = {ui::yellow.top, ui::yellow.light(), white},
                      .burst = 22,
                      .rate = 12,
                      .life = {0.7f, 1.2f},
                      .size = {0.14f, 0.26f},
                      .endScale = 0.4f,
                      .speed = {1.4f, 2.6f},
                      .drag = 1.2f,
                      .spin = {-200, 200}});
}

Object& addVerdict(Object& canvas, const ui::Panel& card, std::string text, Tint tint, Vec2 place,
                   float facing, float width) {
    return addBanner(canvas, card, std::move(text), tint, place, facing, width);
}

Object& addWinnersVerdict(Object& canvas, const ui::Panel& card, const Station& station, Vec2 place,
                          bool tie) {
    if (tie)
        return addBanner(canvas, card, "A tie!", station.tint(), place, station.facing());
    Object& banner = addBanner(canvas, card, ui::Outcome::win(station.player).title, station.tint(), place,
                               station.facing());
    // The crown belongs to the banner, so it turns with it and needs no hiding of its own.
    ui::picture(banner, "common/crown", {0, 126}, 160);
    return banner;
}

} // namespace thistlecap::popit
