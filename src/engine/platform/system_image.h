#pragma once

#include "engine/platform/assets.h"

#include <SDL_image.h>

#include <memory>

namespace thistlecap {

/// Pixels for the window system. For the engine only.
using SystemImage = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A picture, such as "icon", at the size that its file states; null if it cannot be read.
inline SystemImage loadSystemImage(const std::string& picture) {
    const std::string art = readAsset(picture + ".svg").value_or("");
    return {IMG_Load_RW(SDL_RWFromConstMem(art.data(), static_cast<int>(art.size())), SDL_TRUE),
            SDL_FreeSurface};
}

} // namespace thistlecap
