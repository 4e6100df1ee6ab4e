#pragma once

#include <cstdint>
#include <vector>

namespace thistlecap {

/// Pixels from the top left. Their colour is multiplied by their alpha, so that filtering leaves no fringes.
struct Bitmap {
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Bitmap(int width, int height) : width(width), height(height), pixels(width * height) {}

    Pixel& at(int x, int y) { return pixels[y * width + x]; }

    int width;
    int height;
    std::vector<Pixel> pixels;
};

} // namespace thistlecap
