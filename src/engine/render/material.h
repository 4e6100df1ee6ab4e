#pragma once

#include "engine/render/picture.h"

#include <map>

namespace thistlecap {

/// The surface of models. Those that share one change together.
struct Material {
    Color color = white;
    float gloss = 0.5f; ///< The strength of the highlight, 0..1.
    float glow = 0;     ///< 0 is lit by the lights; 1 shows its full colour, as if it shone.
    Picture picture;    ///< Printed over the colour, by the mesh's uv.
    /// Named values for the components that share it; the renderer does not read them.
    std::map<std::string, float, std::less<>> floats;
};

} // namespace thistlecap
