#pragma once

#include "engine/render/drawable.h"

#include <vector>

namespace thistlecap {

/// Plays a sequence of pictures, in real time. It shows its first frame until it is played.
class Video : public Drawable {
public:
    Video(std::vector<Picture> frames, Vec2 size, float framesPerSecond = 12)
        : frames(std::move(frames)), size(size), framesPerSecond(framesPerSecond) {}

    std::vector<Picture> frames;
    Vec2 size;
    float framesPerSecond;
    bool loop = true; ///< If false, it ends on its last frame.

    /// Goes on; after the end, from the start.
    void play();
    void pause() { playing_ = false; }
    /// Pauses and rewinds.
    void stop();
    bool playing() const { return playing_; }
    /// The index of the frame that shows.
    int frame() const;

    void onFrame() override;
    void draw(Painter& painter) const override;

private:
    float position_ = 0; // In frames.
    bool playing_ = false;
};

} // namespace thistlecap
