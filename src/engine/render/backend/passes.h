#pragma once

#include "engine/render/backend/model_batch.h"
#include "engine/render/backend/screen_effects.h"

namespace thistlecap {

/// Draws one frame: the canvases behind, each camera, then the canvases in front.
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

    void beginFrame();
    void drawCanvases(bool behind);
    void drawCamera(const Camera& camera);
    /// Draws the selected models, their shadows and the sorted flat things, hiding each other by depth.
    void drawInDepth(const Camera& camera, gl::Region region);
    void drawDepthTexture(const Camera& camera, gl::Region region);
    /// Brings what the cameras drew into the output, if they drew elsewhere.
    void endWorld();
    void sortFlats(const Camera& camera);
    void paint(const DrawList::Flat& flat, gl::Region region);
    void fill(gl::Region region, Color color);

    Target target_;
    Stats stats_;
    gl::Size size_{1};
    long lastFrameCount_ = 0;
    DrawList list_;
    std::vector<Sorted> sorted_;
    ArtCache art_;
    FlatBatch batch_{stats_};
    Pen pen_{batch_, art_};
    ModelBatch models_{art_, stats_};
    ScreenEffects effects_{stats_};
    Surface offscreen_{Surface::Kind::Colour};
    Surface smooth_{Surface::Kind::Multisampled};
    Surface depth_{Surface::Kind::Depth};
    GLuint worldFramebuffer_ = 0;
    bool hasDepthTexture_ = false;
};

} // namespace thistlecap
