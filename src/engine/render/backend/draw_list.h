#pragma once

#include "engine/render/drawable.h"
#include "engine/render/light.h"
#include "engine/render/model.h"

#include <typeinfo>
#include <unordered_map>

namespace thistlecap {

/// All that the scene shows in this frame, with its poses worked out, in the order of its tree.
class DrawList {
public:
    /// What an object takes over from those above it.
    struct Placement {
        Mat4 toWorld{1};
        float alpha = 1;
        Bounds mask{Vec3(-1e6f), Vec3(1e6f)}; ///< On the stage.
    };
    struct Flat {
        const Drawable* drawable;
        Placement placement;
    };
    struct CanvasContent {
        int order;
        std::size_t first, end; ///< In `onCanvases`.
    };
    struct Solid {
        const Model* model;
        Mat4 toWorld;
        Color color; ///< With its material's and its groups'.
    };

    /// Fills the lists anew from the running scene.
    void gather();

    std::vector<CanvasContent> canvases; ///< Lowest first.
    std::vector<Flat> onCanvases;
    std::vector<Flat> inWorld;
    std::vector<Solid> solids;
    std::vector<const PointLight*> pointLights;
    const Sun* sun = nullptr;
    const GroundShadow* ground = nullptr;

private:
    enum class Role { None, Drawable, Group, Mask, Model, Sun, PointLight, GroundShadow };

    Role roleOf(const Component& component);
    void visit(const Object& object, Placement placement, std::vector<Flat>& flats);
    void take(const Component& component, const Placement& placement, std::vector<Flat>& flats);

    // Trying seven casts on every component in every frame would cost more than drawing it.
    std::unordered_map<const std::type_info*, Role> roles_;
};

} // namespace thistlecap
