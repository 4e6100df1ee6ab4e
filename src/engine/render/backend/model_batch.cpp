/*
 * Draws the solid models of a draw list, with as few calls as neighbouring items allow.
 * beginFrame() advances the frame count and drops buffers of meshes long unused. select() turns
 * the solids that a camera sees into sorted opaque and translucent items, each with its screen
 * area and instance data. survey() reports these as damage, and the draw methods upload the
 * instances that touch an area and draw them in runs of equal mesh, texture and handedness. Vertex
 * buffers and shader programs are made on first use and shared by all selections.
 */
#include "engine/render/backend/model_batch.h"

#include "engine/render/backend/model_shaders.h"
#include "engine/render/backend/stopwatch.h"

#include <tuple>

namespace thistlecap {
namespace {

constexpr long framesKeptUnused = 30;
// Inputs 0 to 3 belong to the mesh. The instance takes 4 to 10: four matrix columns, the colour,
// the gloss group and the picture's area.
constexpr GLuint firstInstanceInput = 4;
constexpr float largestPrint = 1000; // In pixels.

gl::Region areaOf(const Bounds& box, const Mat4& toClip, gl::Size screen) {
    Footprint footprint;
    for (const float x : {box.min.x, box.max.x})
        for (const float y : {box.min.y, box.max.y})
            for (const float z : {box.min.z, box.max.z})
                footprint.add(toClip * Vec4(x, y, z, 1));
    return footprint.on(screen);
}

} // namespace

void ModelBatch::Selection::survey(gl::Region region, Damage& damage) const {
    if (empty())
        return;
    // View and lights affect every model, so they are noted once for the whole region; an item is
    // noted just for its own area.
    damage.note(Fingerprint::of(toClip, lighting.fingerprint()), region);
    for (const std::vector<Item>* items : {&opaque, &translucent})
        for (const Item& item : *items)
            damage.note(Fingerprint::of(item.mesh->key(), item.texture, item.instance),
                        item.area.within(region));
}

// One instanced call has a single mesh, bound texture and front face, so all three must match.
bool ModelBatch::Item::joins(const Item& other) const {
    return mesh->key() == other.mesh->key() && texture == other.texture && mirrored == other.mirrored;
}

void ModelBatch::beginFrame() {
    ++frame_;
    // A mesh last used in frame 10 survives frame 40 and is dropped in frame 41.
    std::erase_if(meshes_,
                  [this](const auto& mesh) { return frame_ - mesh.second.lastUsed > framesKeptUnused; });
}

ModelBatch::Item ModelBatch::itemFor(const DrawList::Solid& solid, const View& view) {
    const Model& model = *solid.model;
    const Material& material = *model.material;
    const Mat4& toWorld = solid.toWorld;
    const Vec4 centre = view.toClip * (toWorld * Vec4(model.mesh.bounds().centre(), 1));
    // The triple product is the determinant of the matrix's linear part. It is negative when an
    // odd number of axes are flipped, as with a scale of (-1, 1, 1).
    const bool mirrored = dot(cross(Vec3(toWorld[0]), Vec3(toWorld[1])), Vec3(toWorld[2])) < 0;
    Item item{&model.mesh,
              0,
              mirrored,
              centre.z,
              areaOf(model.mesh.bounds(), view.toClip * toWorld, view.screenPixels),
              {toWorld, solid.color, {material.gloss, clamp01(material.glow), 0}}};
    if (!material.picture)
        return item;

    // Clip space spans 2 units over the screen's height, hence the half. If one unit up adds 1 to
    // clip y, w is 4 and the screen is 800 high, a unit covers 100 pixels. The limit on w keeps a
    // centre at or behind the eye from dividing by zero or turning the sign.
    const float pixelsPerUnit =
        (view.toClip * Vec4(view.up, 0)).y / std::max(centre.w, 0.01f) * view.screenPixels.y / 2;
    const float pixels =
        std::min(length(toWorld * Vec4(model.mesh.bounds().size(), 0)) * pixelsPerUnit, largestPrint);
    const Vec2 shape = material.picture.size();
    // The longer side gets `pixels`: a 200 by 100 picture at 300 is asked for as 300 by 150. If no
    // place is given, the item keeps texture 0 and is drawn without its picture.
    if (const auto placed = art_.picture(material.picture, shape / std::max(shape.x, shape.y) * pixels)) {
        // Half a texel in, where the clear border does not show.
        const Vec2 inset = 0.5f / placed->texels;
        const Vec3 corner = placed->at(inset);
        item.texture = placed->slot.texture;
        item.instance.glossGlowLayer.z = corner.z;
        item.instance.pictureArea = Vec4(Vec2(corner), Vec2(placed->at(1.f - inset) - corner));
    }
    return item;
}

ModelBatch::Selection ModelBatch::select(const DrawList& list, const Camera& camera, const View& view) {
    std::vector<Item> opaque;
    std::vector<Item> translucent;
    opaque.reserve(list.solids.size());
    for (const DrawList::Solid& solid : list.solids) {
        if (!camera.seesLayer(solid.model->object().layer))
            continue;
        (solid.color.a < 1 ? translucent : opaque).push_back(itemFor(solid, view));
        // Marks buffers as used even if the model is not drawn, as when it lies outside the drawn
        // area; otherwise a still scene would lose them. Missing buffers are left to bindMesh().
        if (const auto buffers = meshes_.find(solid.model->mesh.key()); buffers != meshes_.end())
            buffers->second.lastUsed = frame_;
    }

    // Small meshes first: they tend to stand in front of large ones, whose hidden pixels are then skipped.
    const auto rank = [](const Item& item) {
        const Vec3 size = item.mesh->bounds().size();
        // After the size, the key, texture and handedness bring items that join() would merge next
        // to one another, since draw() merges neighbours only.
        return std::tuple(dot(size, size), item.mesh->key(), item.texture, item.mirrored);
    };
    std::stable_sort(opaque.begin(), opaque.end(),
                     [&](const Item& a, const Item& b) { return rank(a) < rank(b); });
    // Furthest first, so that nearer ones blend over them. Equal distances keep the list's order,
    // and grouping by mesh is given up for this.
    std::stable_sort(translucent.begin(), translucent.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
    return {Lighting(list, camera), view.toClip, gl::Size(view.screenPixels), std::move(opaque),
            std::move(translucent)};
}

void ModelBatch::drawOpaque(const Selection& selection, gl::Region area) {
    // Blending is expected to be on elsewhere, so it is turned back on afterwards.
    glDisable(GL_BLEND);
    draw(selection.opaque, selection, area);
    glEnable(GL_BLEND);
}

void ModelBatch::drawTranslucent(const Selection& selection, gl::Region area) {
    draw(selection.translucent, selection, area);
}

void ModelBatch::draw(const std::vector<Item>& items, const Selection& selection, gl::Region area) {
    shown_.clear();
    instances_.clear();
    for (const Item& item : items) {
        if (item.area.overlaps(area)) {
            // Both lists grow together, so an index into shown_ is also the item's place in the
            // instance buffer.
            shown_.push_back(&item);
            instances_.push_back(item.instance);
        }
    }
    if (shown_.empty())
        return;

    const Stopwatch stopwatch(stats_.driverSeconds);
    gl::upload(GL_ARRAY_BUFFER, instanceBuffer_, instances_, GL_STREAM_DRAW);
    area.setScissor();
    glEnable(GL_CULL_FACE);
    for (std::size_t first = 0, end = 0; first < shown_.size(); first = end) {
        const Item& item = *shown_[first];
        while (end < shown_.size() && shown_[end]->joins(item))
            ++end;
        // The first run must set both, whatever an earlier call left bound. Later runs do so when
        // the texture changes, which also covers the change between plain and textured programs.
        if (first == 0 || item.texture != shown_[first - 1]->texture) {
            useProgram(item.texture != 0, selection);
            glBindTexture(GL_TEXTURE_2D_ARRAY, item.texture);
        }
        bindMesh(*item.mesh, first);
        // Mirroring reverses the winding on screen, so the front face is swapped to keep culling
        // the back.
        glFrontFace(item.mirrored ? GL_CCW : GL_CW);
        // A lone item can skip pieces outside the area; a larger run is drawn whole, because its
        // instances share one index range.
        if (end - first == 1) {
            drawPieces(item, selection, area);
            continue;
        }
        const auto indexCount = static_cast<GLsizei>((*item.mesh)->indices.size());
        const auto count = static_cast<GLsizei>(end - first);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++stats_.drawCalls;
        stats_.triangles += indexCount / 3 * count;
    }
    glDisable(GL_CULL_FACE);
}

// A software driver spends most of a model's time on triangles that the scissor then throws away.
void ModelBatch::drawPieces(const Item& item, const Selection& selection, gl::Region area) {
    const std::vector<SharedMesh::Piece>& pieces = item.mesh->pieces();
    const Mat4 toClip = selection.toClip * item.instance.toWorld;
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    // Draws the indices from `first` up to `end`, and nothing while the range is empty.
    const auto drawRun = [&] {
        if (end == first)
            return;
        const auto offset = static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(end - first) / 3;
    };
    for (const SharedMesh::Piece& piece : pieces) {
        // With a single piece the test is skipped, as draw() has already checked the whole item's
        // area.
        if (pieces.size() > 1 && !areaOf(piece.bounds, toClip, selection.screen).overlaps(area))
            continue;
        // Adjoining pieces extend the current run, and a gap draws it and starts another. With
        // pieces of 30 indices at 0, 30, 60 and 90, of which the third is outside, the calls cover
        // 0 to 60 and 90 to 120.
        if (piece.firstIndex != end) {
            drawRun();
            first = piece.firstIndex;
        }
        end = piece.firstIndex + piece.indexCount;
    }
    drawRun();
}

void ModelBatch::useProgram(bool textured, const Selection& selection) {
    const Lighting& lighting = selection.lighting;
    // Four variants, numbered 0 to 3: textured without lamps is 2. Each is compiled when first
    // needed.
    std::optional<gl::Program>& program = programs_[2 * textured + lighting.hasLamps()];
    if (!program) {
        const std::string options = std::string(textured ? "#define TEXTURED\n" : "") +
                                    (lighting.hasLamps() ? "#define LAMPS\n" : "");
        program.emplace(model_shaders::vertex, options + model_shaders::fragment);
    }
    program->use();
    // Programs are shared by selections and keep their old values, so view and lights are set at
    // each switch.
    glUniformMatrix4fv(program->uniform("toClip"), 1, GL_FALSE, &selection.toClip[0].x);
    lighting.apply(*program);
}

void ModelBatch::bindMesh(const SharedMesh& mesh, std::size_t firstInstance) {
    const auto [entry, isNew] = meshes_.try_emplace(mesh.key());
    Buffers& buffers = entry->second;
    buffers.lastUsed = frame_;
    // Bound before the uploads, because a vertex array records its index buffer and its inputs.
    // That is why the mesh's own inputs need setting just once.
    glBindVertexArray(buffers.vertexArray);
    if (isNew) {
        using Vertex = Mesh::Vertex;
        gl::upload(GL_ARRAY_BUFFER, buffers.vertices, mesh->vertices, GL_STATIC_DRAW);
        gl::upload(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, mesh->indices, GL_STATIC_DRAW);
        gl::setAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        gl::setAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
        gl::setAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
        gl::setAttribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    }

    // OpenGL ES 3.0 cannot start a call at a later instance, so the inputs are moved there.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    GLuint location = firstInstanceInput;
    const auto feed = [&](GLint count, std::size_t offset) {
        gl::setAttribute(location, count, GL_FLOAT, sizeof(Instance),
                         firstInstance * sizeof(Instance) + offset);
        // Advances once per instance instead of per vertex. A plain glDrawElements reads instance
        // 0, which after the shift is the run's first item, so drawPieces() gets the right data
        // too.
        glVertexAttribDivisor(location++, 1);
    };
    // A matrix input takes four locations in a row, one for each column.
    for (std::size_t column = 0; column < 4; ++column)
        feed(4, offsetof(Instance, toWorld) + column * sizeof(Vec4));
    feed(4, offsetof(Instance, color));
    feed(3, offsetof(Instance, glossGlowLayer));
    feed(4, offsetof(Instance, pictureArea));
}

} // namespace thistlecap
