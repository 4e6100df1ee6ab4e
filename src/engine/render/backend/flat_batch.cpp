/*
 * Collects flat shapes in painting order and draws them in as few calls as it can. Shapes are
 * added first; `survey` then narrows each one's area and reports it to the damage tracker, and
 * `draw` picks those that touch a region, joins neighbours into runs and uploads them. Both go
 * forward through the same shape list with a position of their own, so each call continues where
 * the last one ended, until `clear` starts over.
 */
#include "engine/render/backend/flat_batch.h"

#include "engine/render/backend/stopwatch.h"

namespace thistlecap {
namespace {

// In software a texture sample costs more than all the rest of a pixel, and a call of its own costs the
// main thread about as long as the driver's threads take to sample 150,000 pixels. So the two largest
// runs of plain shapes, if they are larger than that, get a call with a shader that samples nothing;
// the others ride along.
constexpr std::size_t mostPlainRuns = 2;
constexpr float leastPlainPixels = 150'000;

constexpr const char* vertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 offsetAndRadii;
layout(location = 3) in vec4 coreRimSharpness;
layout(location = 4) in vec3 vertexTexel;
layout(location = 5) in vec2 gainAndBias;
out vec4 color;
out vec4 corner;
out float sharpness;
flat out vec3 box;
out vec2 uv;
flat out vec3 sampling;

void main() {
    gl_Position = position;
    color = vertexColor;
    corner = offsetAndRadii;
    sharpness = coreRimSharpness.w;
    box = coreRimSharpness.xyz;
    uv = vertexTexel.xy;
    sampling = vec3(vertexTexel.z, gainAndBias);
})";

constexpr const char* fragmentShader = R"(
in vec4 color;
in vec4 corner;
in float sharpness;
flat in vec3 box;
#ifdef TEXTURED
in vec2 uv;
flat in vec3 sampling;
uniform sampler2DArray atlas;
#endif
out vec4 result;

void main() {
    vec2 radii = corner.zw;
    vec2 beyondCore = abs(corner.xy) - box.xy;
    vec2 toSides = beyondCore - radii;
    vec2 inRadii = max(beyondCore, 0.001) / radii;
    vec2 slope = inRadii / radii;
    float reach = length(inRadii);
    float toCorner = reach * (reach - 1.0) * inversesqrt(dot(slope, slope));
    float outside = min(beyondCore.x, beyondCore.y) > 0.0 ? toCorner : max(toSides.x, toSides.y);
    outside = max(outside, -outside - box.z);
    result = color * smoothstep(0.0, 1.0, 0.5 - outside * sharpness);
#ifdef TEXTURED
    result *= clamp(texture(atlas, vec3(uv, sampling.x)) * sampling.y + sampling.z, 0.0, 1.0);
#endif
})";

} // namespace

FlatBatch::FlatBatch(Renderer::Stats& stats)
    : stats_(stats), plain_(vertexShader, fragmentShader),
      textured_(vertexShader, std::string("#define TEXTURED\n") + fragmentShader) {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    constexpr std::size_t stride = sizeof(FlatVertex);
    gl::setAttribute(0, 4, GL_FLOAT, stride, offsetof(FlatVertex, position));
    gl::setAttribute(1, 4, GL_UNSIGNED_BYTE, stride, offsetof(FlatVertex, color));
    // Each of these two reads four floats in a row, so radii must directly follow offset, and rim
    // and sharpness must follow core.
    gl::setAttribute(2, 4, GL_FLOAT, stride, offsetof(FlatVertex, offset));
    gl::setAttribute(3, 4, GL_FLOAT, stride, offsetof(FlatVertex, core));
    gl::setAttribute(4, 3, GL_FLOAT, stride, offsetof(FlatVertex, texel));
    gl::setAttribute(5, 2, GL_FLOAT, stride, offsetof(FlatVertex, gain));
}

// Indices count from the shape's own first vertex, so its fingerprint does not change when shapes
// before it come or go. Until surveyed, a shape's area is its whole scissor.
void FlatBatch::add(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices,
                    GLuint texture, float pixels) {
    const auto count = [](const auto& list) { return static_cast<std::uint32_t>(list.size()); };
    shapes_.push_back({texture, scissor_, scissor_, count(vertices_), count(vertices), count(indices_),
                       count(indices), pixels});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void FlatBatch::clear() {
    vertices_.clear();
    indices_.clear();
    shapes_.clear();
    surveyed_ = drawn_ = 0;
}

std::span<const FlatVertex> FlatBatch::verticesOf(const Shape& shape) const {
    return std::span(vertices_).subspan(shape.firstVertex, shape.vertexCount);
}

std::span<const std::uint32_t> FlatBatch::indicesOf(const Shape& shape) const {
    return std::span(indices_).subspan(shape.firstIndex, shape.indexCount);
}

gl::Region FlatBatch::reach(gl::Size screen) const {
    Footprint footprint;
    for (const FlatVertex& vertex : vertices_)
        footprint.add(vertex.position);
    // An untouched footprint has its low above its high and would give a negative size.
    return vertices_.empty() ? gl::Region{} : footprint.on(screen);
}

// `end` counts shapes from the start of the batch and must not exceed their number. The area is
// cut to the scissor, so a change in hidden parts costs no redrawing.
void FlatBatch::survey(std::size_t end, gl::Size screen, Damage& damage) {
    for (; surveyed_ < end; ++surveyed_) {
        Shape& shape = shapes_[surveyed_];
        Footprint footprint;
        for (const FlatVertex& vertex : verticesOf(shape))
            footprint.add(vertex.position);
        shape.area = footprint.on(screen).within(shape.scissor);
        damage.note(Fingerprint::of(verticesOf(shape), indicesOf(shape), shape.texture), shape.area);
    }
}

void FlatBatch::addToRuns(const Shape& shape, std::uint32_t firstUploaded) {
    if (runs_.empty() || runs_.back().texture != shape.texture || runs_.back().scissor != shape.scissor)
        runs_.push_back({shape.texture, shape.scissor, runIndices_.size(), 0, 0});
    runs_.back().indexCount += shape.indexCount;
    runs_.back().pixels += shape.pixels;
    // Only the vertices from the first drawn shape on are uploaded. If that one starts at 100,
    // index 2 of a shape starting at 104 becomes 6.
    for (const std::uint32_t index : indicesOf(shape))
        runIndices_.push_back(shape.firstVertex - firstUploaded + index);
}

// Expects at least one run. The limit is the third largest plain size, but never below the least:
// 400,000, 300,000 and 200,000 give 200,000, so the first two stay plain. The padding entries make
// sure that a third value exists. Three equal runs all ride along, as none is above the limit.
void FlatBatch::mergeSmallRuns() {
    std::vector<float> plainSizes(mostPlainRuns + 1, leastPlainPixels);
    for (const Run& run : runs_)
        if (run.texture == 0)
            plainSizes.push_back(run.pixels);
    std::nth_element(plainSizes.begin(), plainSizes.begin() + mostPlainRuns, plainSizes.end(),
                     std::greater());
    const float limit = plainSizes[mostPlainRuns];
    const auto staysPlain = [limit](const Run& run) { return run.texture == 0 && run.pixels > limit; };

    std::size_t last = 0;
    for (std::size_t i = 1; i < runs_.size(); ++i) {
        // Only neighbours are merged, which keeps the painting order.
        Run& merged = runs_[last];
        const Run& next = runs_[i];
        const bool texturesAgree = merged.texture == 0 || next.texture == 0 || merged.texture == next.texture;
        if (texturesAgree && merged.scissor == next.scissor && !staysPlain(merged) && !staysPlain(next)) {
            // Zero gives way to the real texture. The pixels need no adding up, since a merged run
            // has a texture and its size is not looked at again.
            merged.texture = std::max(merged.texture, next.texture);
            merged.indexCount += next.indexCount;
        } else {
            runs_[++last] = next;
        }
    }
    runs_.resize(last + 1);
}

// Draws the shapes up to `end` that touch the area. Those passed over are not looked at again by
// the next call.
void FlatBatch::draw(std::size_t end, gl::Region area) {
    runs_.clear();
    runIndices_.clear();
    std::uint32_t firstVertex = 0;
    std::uint32_t endVertex = 0;
    for (; drawn_ < end; ++drawn_) {
        const Shape& shape = shapes_[drawn_];
        if (!shape.area.overlaps(area))
            continue;
        if (runs_.empty())
            firstVertex = shape.firstVertex;
        endVertex = shape.firstVertex + shape.vertexCount;
        addToRuns(shape, firstVertex);
    }
    if (runs_.empty())
        return;
    mergeSmallRuns();
    const Stopwatch stopwatch(stats_.driverSeconds);
    // Bound before the uploads, because the vertex array remembers which index buffer is bound to
    // it.
    glBindVertexArray(vertexArray_);
    gl::upload(GL_ARRAY_BUFFER, vertexBuffer_,
               std::span(vertices_).subspan(firstVertex, endVertex - firstVertex), GL_STREAM_DRAW);
    gl::upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, runIndices_, GL_STREAM_DRAW);
    for (const Run& run : runs_) {
        (run.texture != 0 ? textured_ : plain_).use();
        if (run.texture != 0)
            glBindTexture(GL_TEXTURE_2D_ARRAY, run.texture);
        // Clipping to the area keeps a shape that reaches beyond it from being painted over pixels
        // that are kept.
        run.scissor.within(area).setScissor();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
    }
    stats_.drawCalls += static_cast<int>(runs_.size());
    stats_.triangles += static_cast<int>(runIndices_.size() / 3);
}

} // namespace thistlecap
