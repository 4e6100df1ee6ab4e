/*
 * Walks the scene's object tree once a frame and flattens it into lists of what to draw and which
 * lights shine. Each object hands its transform, alpha and mask down to its children, and each
 * component is filed by its role. The list passed along as `flats` also tells where the walk is:
 * on a canvas, in the world or inside a still. Contents of canvases and stills are index ranges
 * into shared lists, so those lists must keep their order outside the sorted ranges.
 */
#include "engine/render/backend/draw_list.h"

#include "engine/render/canvas.h"
#include "engine/scene/scene.h"

namespace thistlecap {
namespace {

// Masks intersect: areas from 0 to 10 and from 4 to 20 leave 4 to 10. Areas that do not meet leave
// min above max. The two corners are compared again after the transform, since a negative scale
// swaps them.
void narrow(DrawList::Placement& placement, Rect area) {
    const Vec3 first = placement.toWorld * Vec4(area.min(), 0, 1);
    const Vec3 second = placement.toWorld * Vec4(area.max(), 0, 1);
    placement.mask.min = glm::max(placement.mask.min, glm::min(first, second));
    placement.mask.max = glm::min(placement.mask.max, glm::max(first, second));
}

} // namespace

void DrawList::gather() {
    canvases.clear();
    onCanvases.clear();
    inWorld.clear();
    stills.clear();
    inStills.clear();
    solids.clear();
    pointLights.clear();
    // With several suns or ground shadows, the last one visited wins; with none, the pointer stays
    // null.
    sun = nullptr;
    ground = nullptr;

    for (const Object* root : scene().roots()) {
        const Canvas* canvas = root->get<Canvas>();
        if (!canvas) {
            visit(*root, {}, inWorld);
        } else if (canvas->enabled()) {
            // Noted before the visit, so that the range from here to the new size holds just this
            // canvas.
            const std::size_t first = onCanvases.size();
            visit(*root, {}, onCanvases);
            canvases.push_back({canvas->order, first, onCanvases.size()});
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const CanvasContent& a, const CanvasContent& b) { return a.order < b.order; });
}

// The casts run once for each concrete type, and the answer is kept across frames. Still is tried
// before Drawable because a still is a drawable too and would otherwise lose its special handling.
DrawList::Role DrawList::roleOf(const Component& component) {
    const auto [entry, isNew] = roles_.try_emplace(&typeid(component), Role::None);
    Role& role = entry->second;
    if (!isNew)
        return role;
    if (dynamic_cast<const Still*>(&component))
        role = Role::Still;
    else if (dynamic_cast<const Drawable*>(&component))
        role = Role::Drawable;
    else if (dynamic_cast<const Group*>(&component))
        role = Role::Group;
    else if (dynamic_cast<const Mask*>(&component))
        role = Role::Mask;
    else if (dynamic_cast<const Model*>(&component))
        role = Role::Model;
    else if (dynamic_cast<const Sun*>(&component))
        role = Role::Sun;
    else if (dynamic_cast<const PointLight*>(&component))
        role = Role::PointLight;
    else if (dynamic_cast<const GroundShadow*>(&component))
        role = Role::GroundShadow;
    return role;
}

// The placement is a copy, so what one child changes never reaches its siblings.
void DrawList::visit(const Object& object, Placement placement, std::vector<Flat>& flats) {
    if (!object.visible())
        return;
    placement.toWorld *= object.drawnLocalMatrix();
    // Groups, masks and stills come first: they also hold for components that were added before them.
    const Still* still = nullptr;
    for (const auto& component : object.components()) {
        const Role role = component->active() ? roleOf(*component) : Role::None;
        if (role == Role::Group)
            placement.alpha *= clamp01(static_cast<const Group&>(*component).alpha);
        else if (role == Role::Mask)
            narrow(placement, static_cast<const Mask&>(*component).area);
        else if (role == Role::Still)
            still = static_cast<const Still*>(component.get());
    }
    // This drops the whole subtree, its lights included.
    if (placement.alpha <= 0)
        return;
    // A still within a still is only drawn as part of the outer one.
    if (still && &flats != &inStills)
        return visitStill(*still, placement, flats);
    for (const auto& component : object.components())
        if (component->active())
            take(*component, placement, flats);
    for (const Object* child : object.children())
        visit(*child, placement, flats);
}

// The still enters the outer list as one drawable with the full placement. Its contents start from
// an empty placement, so the outer transform, alpha and mask are not applied twice. For the same
// reason its own object is not visited again.
void DrawList::visitStill(const Still& still, const Placement& placement, std::vector<Flat>& flats) {
    flats.push_back({&still, placement});
    const std::size_t first = inStills.size();
    for (const auto& component : still.object().components())
        if (component->active() && component.get() != &still)
            take(*component, {}, inStills);
    for (const Object* child : still.object().children())
        visit(*child, {}, inStills);
    if (&flats == &inWorld) // As there, the world's own order holds inside.
        std::stable_sort(inStills.begin() + static_cast<std::ptrdiff_t>(first), inStills.end(),
                         [](const Flat& a, const Flat& b) { return a.drawable->order < b.drawable->order; });
    stills.push_back({&still, placement, first, inStills.size(), &flats == &inWorld});
}

void DrawList::take(const Component& component, const Placement& placement, std::vector<Flat>& flats) {
    switch (roleOf(component)) {
    case Role::Drawable:
        flats.push_back({static_cast<const Drawable*>(&component), placement});
        break;
    case Role::Model: {
        const auto& model = static_cast<const Model&>(component);
        // Worked out before the list is checked, so a model needs a material even on a canvas or
        // in a still, where it is not drawn.
        const Color color = model.color * model.material->color * white.withAlpha(placement.alpha);
        if (&flats == &inWorld && color.a > 0 && !model.mesh->indices.empty())
            solids.push_back({&model, placement.toWorld, color});
        break;
    }
    case Role::Sun:
        sun = static_cast<const Sun*>(&component);
        break;
    case Role::PointLight:
        pointLights.push_back(static_cast<const PointLight*>(&component));
        break;
    case Role::GroundShadow:
        ground = static_cast<const GroundShadow*>(&component);
        break;
    default:
        break;
    }
}

} // namespace thistlecap
