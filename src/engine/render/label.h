#pragma once

#include "engine/render/drawable.h"
#include "engine/render/text_layout.h"

namespace thistlecap {

/// A text at its object's origin, under a canvas or in the world. Just assign to `text` or `style`.
class Label : public Drawable {
public:
    explicit Label(std::string text = {}, TextStyle style = {}) : text(std::move(text)), style(style) {}

    std::string text;
    TextStyle style;

    /// Where its characters lie; made anew only after a change.
    const TextLayout& layout() const;
    Vec2 size() const { return layout().size; }

    void draw(Painter& painter) const override;

private:
    mutable TextLayout layout_;
    mutable std::string laidOutText_;
    mutable std::optional<TextStyle> laidOutStyle_;
};

} // namespace thistlecap
