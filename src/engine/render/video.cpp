/*
 * Keeps a fractional position in frames, which onFrame advances while it plays and draw turns into
 * an index.
 */
#include "engine/render/video.h"

#include "engine/scene/game_time.h"

namespace thistlecap {

void Video::play() {
    if (position_ >= static_cast<float>(frames.size()))
        position_ = 0;
    playing_ = true;
}

void Video::stop() {
    playing_ = false;
    position_ = 0;
}

int Video::frame() const {
    const int last = std::max(static_cast<int>(frames.size()) - 1, 0);
    // Once a clip has ended, the position is at or past its length, so the clamp holds the last
    // frame. Without frames it gives 0.
    return std::clamp(static_cast<int>(position_), 0, last);
}

void Video::onFrame() {
    if (!playing_ || frames.empty())
        return;
    const auto length = static_cast<float>(frames.size());
    position_ += GameTime::frame * framesPerSecond;
    // With 10 frames, 10.5 wraps to 0.5, keeping the surplus.
    if (loop)
        position_ = std::fmod(position_, length);
    else
        playing_ = position_ < length;
}

void Video::draw(Painter& painter) const {
    if (!frames.empty())
        painter.picture(frames[frame()], {{0, 0}, size});
}

} // namespace thistlecap
