#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <string>
#include <string_view>

namespace thistlecap {

/// A piece of SVG art. Cheap to copy and compare; making one looks up its name, so keep it.
class Picture {
public:
    /// No picture: nothing is drawn.
    Picture() = default;
    /// "soccer/ball" is assets/soccer/ball.svg. A missing file is logged as an error.
    Picture(std::string_view name);
    Picture(const char* name) : Picture(std::string_view(name)) {}
    Picture(const std::string& name) : Picture(std::string_view(name)) {}
    /// The art with its three key colours replaced: #FF5A5F by the tint's top, #C8373F by its side and
    /// #FFA4A7 by its light. So pieces are drawn once, in the first player's red.
    Picture(std::string_view name, Tint tint);

    explicit operator bool() const { return id_ >= 0; }
    bool operator==(const Picture&) const = default;
    std::string_view name() const;
    /// The size that its file states.
    Vec2 size() const;
    int id() const { return id_; }

private:
    int id_ = -1;
};

} // namespace thistlecap
