#include "engine/render/backend/shapes.h"

namespace thistlecap::shapes {
namespace {

/// A box as it shows on the screen.
class ScreenBox {
public:
    ScreenBox(const Pen& pen, const Box& box)
        : pen_(pen), centre_(box.rect.centre), scale_(pen.pixelScale(centre_)), blurred_(box.blur > 0) {
        // What is thinner than a pixel is drawn one pixel thick, and fainter.
        const Vec2 trueHalf = glm::abs(box.rect.size) * scale_ / 2.f;
        half_ = glm::max(trueHalf, 0.5f);
        strength_ = trueHalf.x / half_.x * trueHalf.y / half_.y;
        const float meanScale = (scale_.x + scale_.y) / 2;
        if (box.rim > 0) {
            rim_ = std::max(box.rim * meanScale, 1.f);
            strength_ *= box.rim * meanScale / rim_;
        }
        radii_ = glm::clamp(box.radii * scale_, Vec2(0.5f), half_);
        const float blur = box.blur * meanScale;
        // A square-cornered box fades within one pixel, or it would not fill those along its edge.
        sharpness_ = box.radii == Vec2(0) && !blurred_ ? 1 : 1 / (1 / Pen::edgeSharpness + blur);
        // The scale holds at the centre; far parts of a tilted box need more room.
        margin_ = Pen::edgeMargin * (pen.plane().inPerspective() ? 3.f : 1.f) + blur / 2;
    }

    bool shows() const { return strength_ > 0; }
    /// Half the size of the rectangle that holds it, and of one inside that needs no paint, in pixels.
    Vec2 reach() const { return half_ + margin_; }
    Vec2 hollow() const { return glm::max(half_ - rim_ - margin_ - radii_ * (1 - std::sqrt(0.5f)), 0.f); }

    Bitmap::Pixel ink(Color color) const { return pen_.ink(color.withAlpha(color.a * strength_)); }

    /// The vertex at an offset in pixels from the centre.
    FlatVertex vertex(Vec2 offset, Bitmap::Pixel ink) const {
        FlatVertex made = pen_.vertex(centre_ + offset / scale_, ink);
        made.offset = offset;
        made.radii = radii_;
        made.core = half_ - radii_;
        made.rim = rim_;
        made.sharpness = sharpness_;
        if (!blurred_ && pen_.plane().inPerspective())
            made.sharpness *= std::clamp(pen_.plane().at(centre_).w / std::abs(made.position.w), 0.2f, 5.f);
        return made;
    }

private:
    const Pen& pen_;
    Vec2 centre_;
    Vec2 scale_;
    bool blurred_;
    Vec2 half_;
    Vec2 radii_;
    float rim_ = FlatVertex::filled;
    float sharpness_;
    float margin_;
    float strength_;
};

float areaOf(Vec2 half) {
    return 4 * half.x * half.y;
}

/// Four quads round the hollow of a large outline.
void paintFrame(Pen& pen, const ScreenBox& box, Bitmap::Pixel ink) {
    const std::array outer = cornersOf({{0, 0}, box.reach() * 2.f});
    const std::array inner = cornersOf({{0, 0}, box.hollow() * 2.f});
    for (std::size_t side = 0; side < outer.size(); ++side) {
        const std::size_t next = (side + 1) % outer.size();
        pen.quad({box.vertex(outer[side], ink), box.vertex(outer[next], ink), box.vertex(inner[next], ink),
                  box.vertex(inner[side], ink)},
                 0, (areaOf(box.reach()) - areaOf(box.hollow())) / 4);
    }
}

} // namespace

void paintBox(Pen& pen, const Box& box, Color top, Color bottom) {
    constexpr float hollowWorthSkipping = 1500;
    if ((top.a <= 0 && bottom.a <= 0) || !pen.maySee({box.rect.centre, glm::abs(box.rect.size) + box.blur}))
        return;
    const ScreenBox shown(pen, box);
    if (!shown.shows())
        return;
    const Bitmap::Pixel upper = shown.ink(top);
    const Bitmap::Pixel lower = top == bottom ? upper : shown.ink(bottom);
    if (areaOf(shown.hollow()) > hollowWorthSkipping)
        return paintFrame(pen, shown, upper);
    const std::array corners = cornersOf({{0, 0}, shown.reach() * 2.f});
    pen.quad({shown.vertex(corners[0], lower), shown.vertex(corners[1], lower),
              shown.vertex(corners[2], upper), shown.vertex(corners[3], upper)},
             0, areaOf(shown.reach()));
}

void paintGlow(Pen& pen, Vec2 centre, Vec2 radii, Color inner, Color outer) {
    const Rect rect{centre, radii * 2.f};
    if (!pen.maySee(rect))
        return;
    if (outer.a <= 0) {
        // One quad: a circle of half the size, whose edge is as wide as the glow's radius.
        pen.push(pen.plane().nested(centre, 0, radii));
        const Vec2 scale = pen.pixelScale({0, 0});
        const std::array corners = cornersOf({{0, 0}, {2, 2}});
        std::array<FlatVertex, 4> quad;
        for (std::size_t i = 0; i < quad.size(); ++i)
            quad[i] = {pen.plane().at(corners[i]), pen.ink(inner), corners[i], Vec2(0.5f)};
        pen.quad(quad, 0, areaOf(scale));
        pen.pop();
        return;
    }

    const ScreenBox shown(pen, {rect, radii});
    if (!shown.shows())
        return;
    const auto blades = static_cast<std::uint32_t>(std::clamp(shown.reach().x / 4, 12.f, 40.f));
    const float bladeAngle = 360.f / static_cast<float>(blades);
    const Vec2 reach = shown.reach() / std::cos(radians(bladeAngle / 2));
    std::vector<FlatVertex> fan{shown.vertex({0, 0}, shown.ink(inner))};
    std::vector<std::uint32_t> indices;
    for (std::uint32_t blade = 0; blade < blades; ++blade) {
        fan.push_back(
            shown.vertex(direction(bladeAngle * static_cast<float>(blade)) * reach, shown.ink(outer)));
        indices.insert(indices.end(), {0, blade + 1, (blade + 1) % blades + 1});
    }
    pen.batch().add(fan, indices, 0, areaOf(reach) * pi / 4);
}

} // namespace thistlecap::shapes
