/*
 * Lays a text out when its layout is asked for, keeps the result, and paints it.
 */
#include "engine/render/label.h"

namespace thistlecap {

const TextLayout& Label::layout() const {
    // The kept style starts empty, so the first call lays out even an empty text.
    if (laidOutStyle_ != style || laidOutText_ != text) {
        layout_ = TextLayout(text, style);
        laidOutText_ = text;
        laidOutStyle_ = style;
    }
    return layout_;
}

void Label::draw(Painter& painter) const {
    painter.text(layout(), {0, 0}, style);
}

} // namespace thistlecap
