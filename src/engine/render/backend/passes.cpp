#include "engine/render/backend/passes.h"

#include "engine/render/backend/stopwatch.h"
#include "engine/render/stage.h"
#include "engine/scene/game_time.h"

namespace thistlecap {
namespace {

constexpr Color emptyScreen = rgb(0x221B45);
constexpr long mostFramesBetweenDraws = 4; // Up to this, the eye follows the frames as a motion.

/// The pixels of a part of the stage, as far as they are on the screen.
gl::Region regionOf(Vec2 low, Vec2 high) {
    const Stage& screen = stage();
    const auto toPixel = [&](Vec2 point) {
        return gl::Size(glm::round(
            glm::clamp(point * screen.pixelsPerUnit() + screen.pixels / 2.f, Vec2(0), screen.pixels)));
    };
    return {toPixel(low), glm::max(toPixel(high) - toPixel(low), 0)};
}

View stageView() {
    return {.toClip = poseMatrix(Vec3(0), noRotation, Vec3(2.f / stage().size, 0)),
            .screenPixels = stage().pixels};
}

View viewOf(const Camera& camera) {
    const Rect area = camera.area();
    const Vec2 screen = stage().size;
    const Mat4 intoArea =
        poseMatrix(Vec3(area.centre / screen * 2.f, 0), noRotation, Vec3(area.size / screen, 1));
    return {intoArea * camera.viewProjection(), camera.object().right(), camera.object().up(),
            stage().pixels};
}

} // namespace

void Renderer::Passes::draw() {
    stats_ = {};
    {
        const Stopwatch stopwatch(stats_.paintSeconds);
        beginFrame();
        drawCanvases(true);
        for (const Camera* camera : Camera::all())
            drawCamera(*camera);
        endWorld();
        drawCanvases(false);
        batch_.flush();
        glDisable(GL_SCISSOR_TEST);
    }
    stats_.paintSeconds -= stats_.driverSeconds + stats_.waitSeconds;
    stats_.textureBytes = art_.atlas().bytes();
}

gl::Size Renderer::Passes::bindOutput() {
    if (target_ == Target::Window)
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    else
        offscreen_.bind(size_);
    return size_;
}

float Renderer::Passes::depthAt(Vec2 stagePoint) {
    return hasDepthTexture_ ? effects_.readDepth(depth_.texture(), stagePoint / stage().size + 0.5f) : 1;
}

void Renderer::Passes::beginFrame() {
    const long elapsed = gameTime().frameCount - std::exchange(lastFrameCount_, gameTime().frameCount);
    art_.beginFrame(elapsed > 0 && elapsed <= mostFramesBetweenDraws);
    models_.beginFrame();
    list_.gather();
    hasDepthTexture_ = false;

    size_ = stage().pixels;
    // Flat things smooth their own edges; only models need more than one sample for a pixel.
    if (list_.solids.empty()) {
        bindOutput();
        worldFramebuffer_ = target_ == Target::Window ? 0 : offscreen_.framebuffer();
    } else {
        smooth_.bind(size_);
        worldFramebuffer_ = smooth_.framebuffer();
    }
    gl::Region{{0, 0}, size_}.setViewport();
    glClearColor(emptyScreen.r, emptyScreen.g, emptyScreen.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::Passes::drawCanvases(bool behind) {
    pen_.setView(stageView());
    for (const DrawList::CanvasContent& canvas : list_.canvases) {
        if ((canvas.order < 0) != behind)
            continue;
        for (std::size_t i = canvas.first; i < canvas.end; ++i) {
            const DrawList::Flat& flat = list_.onCanvases[i];
            paint(flat, regionOf(flat.placement.mask.min, flat.placement.mask.max));
        }
    }
}

void Renderer::Passes::drawCamera(const Camera& camera) {
    const gl::Region region = regionOf(camera.area().min(), camera.area().max());
    if (camera.background)
        fill(region, *camera.background);
    pen_.setView(viewOf(camera));
    sortFlats(camera);
    if (models_.select(list_, camera, pen_.view())) {
        drawInDepth(camera, region);
        if (camera.depthTexture)
            drawDepthTexture(camera, region);
    } else {
        for (const Sorted& entry : sorted_)
            paint(*entry.flat, region);
    }
    if (camera.blur > 0) {
        batch_.flush();
        const Stopwatch stopwatch(stats_.waitSeconds);
        effects_.blur(worldFramebuffer_, size_, region, camera.blur * stage().pixelsPerUnit());
    }
}

void Renderer::Passes::drawInDepth(const Camera& camera, gl::Region region) {
    const Lighting lighting(list_, camera);
    batch_.flush();
    region.setScissor();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    models_.drawOpaque(lighting);

    // The offset lets a flat thing lie right on a model's face.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -8);
    auto entry = sorted_.begin();
    for (; entry != sorted_.end() && !lighting.liesOverShadows(*entry->flat); ++entry)
        paint(*entry->flat, region);
    lighting.paintShadows(pen_, region);
    for (; entry != sorted_.end(); ++entry)
        paint(*entry->flat, region);
    batch_.flush();
    glDisable(GL_POLYGON_OFFSET_FILL);

    region.setScissor();
    models_.drawTranslucent(lighting);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void Renderer::Passes::drawDepthTexture(const Camera& camera, gl::Region region) {
    depth_.bind(size_);
    const bool isFirst = !std::exchange(hasDepthTexture_, true);
    (isFirst ? gl::Region{{0, 0}, size_} : region).setScissor();
    glClear(GL_DEPTH_BUFFER_BIT);
    region.setScissor();
    glEnable(GL_DEPTH_TEST);
    models_.drawOpaque(Lighting(list_, camera));
    glDisable(GL_DEPTH_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, worldFramebuffer_);
}

void Renderer::Passes::endWorld() {
    if (worldFramebuffer_ != smooth_.framebuffer())
        return;
    batch_.flush();
    const Stopwatch stopwatch(stats_.waitSeconds);
    bindOutput();
    if (target_ == Target::Window)
        effects_.present(smooth_, size_);
    else
        copyPixels(smooth_.framebuffer(), {{0, 0}, size_});
}

void Renderer::Passes::sortFlats(const Camera& camera) {
    const Vec3 forward = camera.object().forward();
    sorted_.clear();
    for (const DrawList::Flat& flat : list_.inWorld)
        if (camera.seesLayer(flat.drawable->object().layer))
            sorted_.push_back({&flat, flat.drawable->order, dot(Vec3(flat.placement.toWorld[3]), forward)});
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) {
        return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
}

void Renderer::Passes::paint(const DrawList::Flat& flat, gl::Region region) {
    const Color tint = flat.drawable->color * white.withAlpha(flat.placement.alpha);
    if (tint.a <= 0)
        return;
    pen_.begin(flat.placement.toWorld, tint, region);
    Painter painter(pen_);
    flat.drawable->draw(painter);
}

void Renderer::Passes::fill(gl::Region region, Color color) {
    pen_.setView(stageView());
    pen_.begin(Mat4(1), white, region);
    Painter(pen_).box({{0, 0}, stage().size}, 0, color);
}

} // namespace thistlecap
