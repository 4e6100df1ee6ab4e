#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace thistlecap {

/// A lit mesh in the world. It hides what lies behind it, flat things too. Not for canvases.
class Model : public Component {
public:
    explicit Model(SharedMesh mesh, Color color = white)
        : mesh(std::move(mesh)), material(std::make_shared<Material>()), color(color) {}
    Model(SharedMesh mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), material(std::move(material)) {}

    SharedMesh mesh;
    std::shared_ptr<Material> material; ///< Never null.
    Color color = white;      ///< Its own colour, which multiplies the material's. It may be translucent.
    bool castsShadow = false; ///< On the scene's GroundShadow. A shadow has no holes or bays.
};

} // namespace thistlecap
