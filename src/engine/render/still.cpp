#include "engine/render/still.h"

#include "engine/render/backend/pen.h"

namespace thistlecap {

Still::Still(std::string_view sharedName) {
    // Names are hashed far above the count of the others.
    static std::uint64_t count = 0;
    identity_ = sharedName.empty() ? ++count : std::hash<std::string_view>()(sharedName) | 1ULL << 63;
}

void Still::draw(Painter& painter) const {
    Pen& pen = painter.pen();
    const Bitmap::Pixel ink = pen.ink(white);
    const std::optional<StillPictures::Painted> painted = pen.art().stills().find(identity_);
    if (ink.a == 0 || !painted || !pen.maySee(painted->area))
        return;

    // Its pixels meet those of the screen, so that it looks as sharp as what it was painted from. The
    // quad reaches half way into the clear border, which smooths what touches the edge.
    const Vec2 corner = pen.snapped(painted->area.min());
    const Vec2 inner(painted->pixels);
    const auto vertex = [&](Vec2 share) {
        const Vec2 texel = 0.5f + share * (inner + 1.f);
        FlatVertex made = pen.vertex(corner + (texel - 1.f) / inner * painted->area.size, ink);
        made.texel = painted->slot.at(texel);
        made.gain = 1;
        made.bias = 0;
        return made;
    };
    pen.quad({vertex({0, 0}), vertex({1, 0}), vertex({1, 1}), vertex({0, 1})}, painted->slot.texture,
             inner.x * inner.y);
}

} // namespace thistlecap
