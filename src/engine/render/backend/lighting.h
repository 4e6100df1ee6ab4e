#pragma once

#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/gl.h"
#include "engine/render/backend/pen.h"
#include "engine/render/camera.h"

namespace thistlecap {

/// The scene's lights, as one camera sees them.
class Lighting {
public:
    Lighting(const DrawList& list, const Camera& camera);

    bool hasLamps() const { return !list_.pointLights.empty(); }
    /// Sets the uniforms of the model program that is in use.
    void apply(const gl::Program& program) const;
    /// Whether a flat thing lies on top of the ground's shadows.
    bool liesOverShadows(const DrawList::Flat& flat) const;
    /// Paints the shadow of each model that casts one and that the camera sees.
    void paintShadows(Pen& pen, gl::Region scissor) const;

private:
    const DrawList& list_;
    const Camera& camera_;
    Vec3 toSun_;
};

} // namespace thistlecap
