#pragma once

#include "engine/render/backend/damage.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/pen.h"
#include "engine/render/camera.h"

namespace thistlecap {

/// The scene's lights, as one camera sees them.
class Lighting {
public:
    Lighting(const DrawList& list, const Camera& camera);

    bool hasLamps() const { return !list_.pointLights.empty(); }
    /// Changes whenever models would be lit differently.
    Fingerprint fingerprint() const { return Fingerprint::of(uniforms_, hasLamps()); }
    /// Sets the uniforms of the model program that is in use.
    void apply(const gl::Program& program) const;
    /// Whether a flat thing lies on top of the ground's shadows.
    bool liesOverShadows(const DrawList::Flat& flat) const;
    /// Paints the shadow of each model that casts one and that the camera sees.
    void paintShadows(Pen& pen, gl::Region scissor) const;

private:
    static constexpr std::size_t mostLamps = 4;

    struct Uniforms {
        Vec4 eye;
        Vec3 toSun;
        Vec3 sunColor;
        Vec3 ambient;
        std::array<Vec4, mostLamps> lampPlaces;
        std::array<Vec3, mostLamps> lampColors;
    };

    const DrawList& list_;
    const Camera& camera_;
    Uniforms uniforms_{};
};

} // namespace thistlecap
