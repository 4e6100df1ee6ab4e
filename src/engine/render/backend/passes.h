#pragma once

#include "engine/render/backend/model_batch.h"
#include "engine/render/backend/screen_effects.h"

namespace thistlecap {

/// Draws one frame: the canvases behind, each camera, then the canvases in front. All is painted into
/// the batches before any is drawn, so that a world with models is drawn again only where it has changed.
class Renderer::Passes {
public:
    explicit Passes(Target target) : target_(target) {}

    void draw();
    /// Binds what holds the finished frame, and gives its size.
    gl::Size bindOutput();
    float depthAt(Vec2 stagePoint);
    const Stats& stats() const { return stats_; }

private:
    /// A flat thing of the world, as one camera sorts it.
    struct Sorted {
        const DrawList::Flat* flat;
        int order;
        float distance;
    };

    /// What one camera has painted.
    struct Shot {
        const Camera* camera;
        gl::Region region;
        ModelBatch::Selection models;
        std::size_t firstShape, endShape; ///< In the batch; those that stand among the models.
    };

    void beginFrame();
    /// Paints anew the pictures of stills that have changed.
    void paintStills();
    Vec2 pixelsPerUnit(const DrawList::StillContent& still) const;
    /// Where a still's content lies, in its units.
    Rect findReach(const DrawList::StillContent& still, Vec2 pixelsPerUnit);
    void paintStill(const DrawList::StillContent& still, gl::Region region);
    void paintCanvases(bool behind);
    Shot paintCamera(const Camera& camera);
    /// Draws all that lies behind the front canvases, which is the batch up to `worldEnd`.
    void drawSmoothWorld(std::size_t worldEnd);
    /// The parts of the kept world that this frame changes, apart from each other.
    std::vector<gl::Region> findDamage(std::size_t worldEnd);
    /// Clears an area of the bound framebuffer, and draws the batch and the models up to the last shot.
    void drawShots(GLuint framebuffer, gl::Region area);
    /// Draws models, their shadows and flat things, hiding each other by depth.
    void drawInDepth(const Shot& shot, gl::Region area);
    void drawDepthTexture(const Shot& shot);
    gl::Region screen() const { return {{0, 0}, size_}; }
    void sortFlats(const Camera& camera);
    void paint(const DrawList::Flat& flat, gl::Region region);
    void fill(gl::Region region, Color color);

    Target target_;
    Stats stats_;
    gl::Size size_{1};
    long lastFrameCount_ = 0;
    DrawList list_;
    std::vector<Sorted> sorted_;
    std::vector<Shot> shots_;
    Damage damage_;
    ArtCache art_;
    FlatBatch batch_{stats_};
    Pen pen_{batch_, art_};
    ModelBatch models_{art_, stats_};
    ScreenEffects effects_{stats_};
    Surface offscreen_{Surface::Kind::Colour};
    Surface smooth_{Surface::Kind::Multisampled};
    Surface keptWorld_{Surface::Kind::Exact};
    Surface depth_{Surface::Kind::Depth};
    bool hasDepthTexture_ = false;
};

} // namespace thistlecap
