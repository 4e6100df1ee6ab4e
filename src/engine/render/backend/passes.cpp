/*
 * Paints a whole frame into one batch in order of depth, and then draws that batch in stretches,
 * with the models in between. Positions in the batch, such as worldEnd and a shot's firstShape and
 * endShape, mark where a stretch ends; a draw goes on from where the last one stopped, so the
 * stretches must be drawn in the order of painting. Without models the frame goes straight to the
 * output. With them, the changed regions are drawn multisampled, copied into a kept picture of the
 * world, and that picture is presented below the front canvases.
 */
#include "engine/render/backend/passes.h"

#include "engine/render/backend/stopwatch.h"
#include "engine/render/stage.h"
#include "engine/scene/game_time.h"

namespace thistlecap {
namespace {

constexpr Color emptyScreen = rgb(0x221B45);
constexpr long mostFramesBetweenDraws = 4; // Up to this, the eye follows the frames as a motion.
// Some drivers misplace a scissor's edge among the samples of a pixel, so its border is not relied on.
constexpr int scissorSlack = 1;

/// The pixels of a part of the stage, as far as they are on the screen.
gl::Region regionOf(Vec2 low, Vec2 high) {
    // Stage points count from the middle of the screen, pixels from its corner. On a screen 800
    // pixels wide with 100 pixels per unit, x = -2 becomes pixel 200. A rectangle that is inside
    // out or off the screen ends with a size of 0.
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
    // Applied after the projection, this squeezes the camera's picture into its area. On a stage
    // 16 wide, an area with centre 4 and width 8 gets offset 0.5 and scale 0.5, and so fills clip
    // x from 0 to 1.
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
        paintCanvases(true);
        for (const Camera* camera : Camera::all())
            shots_.push_back(paintCamera(*camera));
        const std::size_t worldEnd = batch_.size();
        paintCanvases(false);

        // Flat things smooth their own edges; only models need more than one sample for a pixel.
        if (list_.solids.empty()) {
            bindOutput();
            drawShots(target_ == Target::Window ? 0 : offscreen_.framebuffer(), screen());
        } else {
            drawSmoothWorld(worldEnd);
        }
        // Draws what is left in the batch: the front canvases, and in a frame without models also
        // the shapes that no blur has drawn yet.
        batch_.draw(batch_.size(), screen());
        glDisable(GL_SCISSOR_TEST);
    }
    // The stopwatch ran over the driver's and the waiting time as well, which have counters of
    // their own.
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
    // Without a depth texture in this frame the answer is 1, the farthest depth. The middle of the
    // stage maps to 0.5, 0.5 in the texture.
    return hasDepthTexture_ ? effects_.readDepth(depth_.texture(), stagePoint / stage().size + 0.5f) : 1;
}

void Renderer::Passes::beginFrame() {
    // Drawing twice within one game frame gives 0, which does not count as motion, nor does a gap
    // of more than four frames.
    const long elapsed = gameTime().frameCount - std::exchange(lastFrameCount_, gameTime().frameCount);
    art_.beginFrame(elapsed > 0 && elapsed <= mostFramesBetweenDraws);
    models_.beginFrame();
    list_.gather();
    batch_.clear();
    shots_.clear();
    hasDepthTexture_ = false;

    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // This blend expects colours already multiplied by their alpha, as Pen::ink and the model
    // shader deliver them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    paintStills();
    // Set after the stills, which are painted with views and sizes of their own.
    size_ = stage().pixels;
    screen().setViewport();
}

void Renderer::Passes::paintStills() {
    StillPictures& pictures = art_.stills();
    pictures.beginFrame(stage().size);
    // What is painted into a still stays, so its pictures are rasterised at the size that they show.
    const bool inMotion = art_.inMotion();
    art_.setInMotion(false);
    for (const DrawList::StillContent& still : list_.stills) {
        const Vec2 scale = pixelsPerUnit(still);
        if (!pictures.needsPainting(*still.still, scale))
            continue;
        // Measuring the reach changes the pen's view and clears the batch, so it must come before
        // the view for the target is set.
        const std::optional<StillPictures::Target> target =
            pictures.prepare(*still.still, scale, findReach(still, scale));
        if (!target)
            continue;
        // The kept world may hold what lay in the slot before.
        damage_.forget();
        pen_.setView({.toClip = target->toClip, .screenPixels = Vec2(target->layer)});
        paintStill(still, target->region);
        batch_.draw(batch_.size(), target->region);
        // Otherwise the still's shapes would stay in the batch and be drawn into the frame as
        // well.
        batch_.clear();
        pictures.endPainting();
        // A software driver that has not finished one picture when it starts on the next waits for
        // it again in each frame that shows it.
        const Stopwatch stopwatch(stats_.waitSeconds, &stats_.waitThreadSeconds);
        glFinish();
    }
    art_.setInMotion(inMotion);
}

Rect Renderer::Passes::findReach(const DrawList::StillContent& still, Vec2 pixelsPerUnit) {
    // Painted about the middle of a screen that is surely large enough, and then let go.
    constexpr int sketchSide = 1 << 15;
    const Vec2 sketch(sketchSide);
    Mat4 toClip(1);
    toClip[0][0] = 2 * pixelsPerUnit.x / sketch.x;
    toClip[1][1] = 2 * pixelsPerUnit.y / sketch.y;
    toClip[2][2] = 0;
    pen_.setView({.toClip = toClip, .screenPixels = sketch});
    paintStill(still, {{0, 0}, gl::Size(sketchSide)});
    const gl::Region reach = batch_.reach(gl::Size(sketchSide));
    batch_.clear();
    // Undoes the mapping above. At 100 pixels per unit, a reach from pixel 16284 with size 200
    // starts at (16284 - 16384) / 100 = -1 and is 2 units wide.
    const Vec2 low = (Vec2(reach.corner) - sketch / 2.f) / pixelsPerUnit;
    const Vec2 size = Vec2(reach.size) / pixelsPerUnit;
    return {low + size / 2.f, size};
}

void Renderer::Passes::paintStill(const DrawList::StillContent& still, gl::Region region) {
    for (std::size_t i = still.first; i < still.end; ++i)
        paint(list_.inStills[i], region);
}

Vec2 Renderer::Passes::pixelsPerUnit(const DrawList::StillContent& still) const {
    View view = stageView();
    if (still.inWorld) {
        const std::vector<Camera*> cameras = Camera::all();
        const auto sees = [&](const Camera* camera) {
            return camera->seesLayer(still.still->object().layer);
        };
        // The first camera that sees the layer settles the scale, even if others show the still at
        // another size. If none sees it, the scale is 0.
        const auto camera = std::find_if(cameras.begin(), cameras.end(), sees);
        if (camera == cameras.end())
            return Vec2(0);
        view = viewOf(**camera);
    }
    // As the axes of the still's object are seen about its origin.
    const Mat4 toClip = view.toClip * still.placement.toWorld;
    const Vec4 origin = toClip[3];
    const auto onScreen = [&](const Vec4& axis) {
        const Vec4 tip = origin + axis;
        // Dividing by w before subtracting takes in perspective. A tip that lies 0.1 further along
        // in clip space is 50 pixels away on a screen 1000 wide.
        return length((Vec2(tip) / tip.w - Vec2(origin) / origin.w) * view.screenPixels / 2.f);
    };
    return {onScreen(toClip[0]), onScreen(toClip[1])};
}

void Renderer::Passes::paintCanvases(bool behind) {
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

Renderer::Passes::Shot Renderer::Passes::paintCamera(const Camera& camera) {
    const gl::Region region = regionOf(camera.area().min(), camera.area().max());
    if (camera.background)
        fill(region, *camera.background);
    // Must follow the background, since fill switches the pen to the stage's view. The selection
    // of models and the painting of flat things below read this view.
    pen_.setView(viewOf(camera));
    sortFlats(camera);
    ModelBatch::Selection models = models_.select(list_, camera, pen_.view());

    // The background lies before this mark, so it is drawn without a depth test, and flat things
    // and shadows after it are tested against the models.
    const std::size_t firstShape = batch_.size();
    auto entry = sorted_.begin();
    if (!models.empty()) {
        // Shadows go in just before the first flat thing that lies over them; what sorts after
        // that one is painted over them too.
        for (; entry != sorted_.end() && !models.lighting.liesOverShadows(*entry->flat); ++entry)
            paint(*entry->flat, region);
        models.lighting.paintShadows(pen_, region);
    }
    for (; entry != sorted_.end(); ++entry)
        paint(*entry->flat, region);
    return {&camera, region, std::move(models), firstShape, batch_.size()};
}

void Renderer::Passes::drawSmoothWorld(std::size_t worldEnd) {
    const std::vector<gl::Region> damage = findDamage(worldEnd);
    smooth_.bind(size_);
    // Regions are drawn one pixel wider than they are copied, so the unreliable border stays out
    // of the kept world. The batch is rewound for each, as every region needs the shapes from the
    // start.
    for (const gl::Region region : damage) {
        const gl::Region drawn = region.grown(scissorSlack).within(screen());
        batch_.drawAgainFrom(0);
        drawShots(smooth_.framebuffer(), drawn);
        batch_.draw(worldEnd, drawn);
    }
    batch_.draw(worldEnd, {}); // The world's shapes count as drawn, even where nothing changed.
    for (const Shot& shot : shots_)
        if (shot.camera->depthTexture && !shot.models.empty())
            drawDepthTexture(shot);

    const Stopwatch stopwatch(stats_.waitSeconds, &stats_.waitThreadSeconds);
    // With no damage the kept world stays as it was and is simply presented again.
    if (!damage.empty())
        keptWorld_.bind(size_);
    for (const gl::Region region : damage)
        copyPixels(smooth_.framebuffer(), region);
    bindOutput();
    // Regions and shots have left a smaller scissor behind, which would cut off the picture.
    screen().setScissor();
    effects_.present(keptWorld_);
}

std::vector<gl::Region> Renderer::Passes::findDamage(std::size_t worldEnd) {
    // A blur spreads colours beyond the shapes that changed, so the regions would not tell enough.
    // The whole screen is drawn instead.
    if (std::any_of(shots_.begin(), shots_.end(), [](const Shot& shot) { return shot.camera->blur > 0; })) {
        damage_.forget();
        return {screen()};
    }
    damage_.note(Fingerprint::of(art_.atlas().evictions()), screen());
    // Follows the order of drawing: shapes up to a shot's first, then its models, and after the
    // last shot the rest of the world.
    for (const Shot& shot : shots_) {
        batch_.survey(shot.firstShape, size_, damage_);
        shot.models.survey(shot.region, damage_);
    }
    batch_.survey(worldEnd, size_, damage_);
    std::vector<gl::Region> regions = damage_.settle();
    for (gl::Region& region : regions)
        region = region.grown(scissorSlack).within(screen());
    std::erase_if(regions, [](gl::Region region) { return region.empty(); });
    return regions;
}

void Renderer::Passes::drawShots(GLuint framebuffer, gl::Region area) {
    if (area.empty())
        return;
    area.setScissor();
    glClearColor(emptyScreen.r, emptyScreen.g, emptyScreen.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Shot& shot : shots_) {
        // The shapes of a shot that is passed over here stay pending, and a later draw of the
        // batch takes them in their order.
        if (!shot.models.empty() && shot.region.overlaps(area)) {
            batch_.draw(shot.firstShape, area);
            drawInDepth(shot, shot.region.within(area));
        }
        if (shot.camera->blur > 0) {
            // The blur works on finished pixels, so the shapes up to the end of this shot must be
            // in the framebuffer first.
            batch_.draw(shot.endShape, area);
            const Stopwatch stopwatch(stats_.waitSeconds, &stats_.waitThreadSeconds);
            effects_.blur(framebuffer, size_, shot.region, shot.camera->blur * stage().pixelsPerUnit());
        }
    }
}

void Renderer::Passes::drawInDepth(const Shot& shot, gl::Region area) {
    area.setScissor();
    // Cleared for each shot, so that one camera's models do not hide another's.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    models_.drawOpaque(shot.models, area);

    // The offset lets a flat thing lie right on a model's face.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -8);
    batch_.draw(shot.endShape, area);
    glDisable(GL_POLYGON_OFFSET_FILL);

    models_.drawTranslucent(shot.models, area);
    // Clearing depth obeys this mask too: left off, the next shot would keep the old depths.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void Renderer::Passes::drawDepthTexture(const Shot& shot) {
    depth_.bind(size_);
    // The first shot clears the whole texture, which may hold an earlier frame. Later ones clear
    // just their own region and keep what the others drew beside it.
    const bool isFirst = !std::exchange(hasDepthTexture_, true);
    (isFirst ? screen() : shot.region).setScissor();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    models_.drawOpaque(shot.models, shot.region);
    glDisable(GL_DEPTH_TEST);
}

void Renderer::Passes::sortFlats(const Camera& camera) {
    // Distances are measured from the world's origin and not from the camera, which shifts them
    // all alike and leaves the sorting unchanged.
    const Vec3 forward = camera.object().forward();
    sorted_.clear();
    for (const DrawList::Flat& flat : list_.inWorld)
        if (camera.seesLayer(flat.drawable->object().layer))
            sorted_.push_back({&flat, flat.drawable->order, dot(Vec3(flat.placement.toWorld[3]), forward)});
    // With order 0 at distances 3 and 5 and order 1 at 9, the result is 5, 3, 9. Equal entries
    // keep the order of the list.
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
