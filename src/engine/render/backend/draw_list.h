#pragma once

#include "engine/render/drawable.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/still.h"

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
    /// All that a still shows, placed within it.
    struct StillContent {
        const Still* still;
        DrawList::Placement placement; ///< Of the still itself.
        std::size_t first, end;        ///< In `inStills`.
        bool inWorld;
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
    std::vector<StillContent> stills;
    std::vector<Flat> inStills;
    std::vector<Solid> solids;
    std::vector<const PointLight*> pointLights;
    const Sun* sun = nullptr;
    const GroundShadow* ground = nullptr;

private:
    enum class Role { None, Drawable, Still, Group, Mask, Model, Sun, PointLight, GroundShadow };

    Role roleOf(const Component& component);
    void visit(const Object& object, Placement placement, std::vector<Flat>& flats);
    /// Takes a still, and what lies on and below its object, as it is placed in the still.
    void visitStill(const Still& still, const Placement& placement, std::vector<Flat>& flats);
    void take(const Component& component, const Placement& placement, std::vector<Flat>& flats);

    // Trying eight casts on every component in every frame would cost more than drawing it.
    std::unordered_map<const std::type_info*, Role> roles_;
};

} // namespace thistlecap
