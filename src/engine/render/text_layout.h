#pragma once

#include "engine/render/painter.h"

#include <optional>
#include <vector>

namespace thistlecap {

/// Where each character of a text lies, about the text's place. Needs no renderer.
struct TextLayout {
    struct Character {
        char32_t code;
        Vec2 position;              ///< Its left end, on the baseline.
        float advance;              ///< Its width.
        std::optional<Color> color; ///< Set inside a colour tag.
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style);

    std::vector<Character> characters; ///< All but the tags: spaces and line breaks too.
    Vec2 size{0};
    float fontSize = 0; ///< After shrinking to fit.
    float lineHeight = 0;
    int lines = 0;
};

} // namespace thistlecap
