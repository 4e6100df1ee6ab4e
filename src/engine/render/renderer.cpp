/*
 * Passes the drawing and its statistics on to Passes, and reads finished frames back from OpenGL.
 * savePng builds on screenshot, which copies the pixels of the output that Passes binds.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/render/backend/passes.h"

#include <SDL_image.h>

namespace thistlecap {

Color Screenshot::at(int x, int y) const {
    const auto channel = [&](int index) {
        // In an image 10 wide, x 2 and y 1 give pixel 12, whose bytes are 48 to 51. An x past the
        // width reads from a later row.
        return static_cast<float>(bytes.at(4 * (y * width + x) + index)) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Renderer::Renderer(Target target) : passes_(std::make_unique<Passes>(target)) {}

Renderer::~Renderer() = default;

void Renderer::draw() {
    passes_->draw();
}

void Renderer::finish() {
    glFinish();
}

const Renderer::Stats& Renderer::stats() const {
    return passes_->stats();
}

float Renderer::depthAt(Vec2 stagePoint) {
    return passes_->depthAt(stagePoint);
}

Screenshot Renderer::screenshot() {
    const gl::Size size = passes_->bindOutput();
    const int rowBytes = 4 * size.x;
    Screenshot shot{size.x, size.y, std::vector<std::uint8_t>(rowBytes * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.bytes.data());
    // OpenGL counts rows from the bottom.
    const auto row = [&](int y) { return shot.bytes.begin() + y * rowBytes; };
    // Going past half the height would swap the rows back. With an odd height the middle row
    // stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return shot;
}

bool Renderer::savePng(const std::string& path) {
    Screenshot shot = screenshot();
    // The surface borrows the bytes of `shot`, which must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(shot.bytes.data(), shot.width, shot.height, 32,
                                                              4 * shot.width, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    // SDL_FreeSurface accepts null.
    SDL_FreeSurface(surface);
    if (!saved)
        log::error("cannot write {}: {}", path, IMG_GetError());
    return saved;
}

} // namespace thistlecap
