/*
 * Finds the asset folder by probing for one font that it should hold, beside the program first and
 * then in the installed place, and reads files below it through SDL.
 */
#include "engine/platform/assets.h"

#include "engine/core/log.h"

#include <SDL.h>

namespace thistlecap {
namespace {

bool canRead(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file)
        SDL_RWclose(file);
    return file != nullptr;
}

std::string findAssetFolder() {
    char* base = SDL_GetBasePath();
    // SDL may return null here; the places are then tried relative to the working directory.
    const std::string home = base ? base : "";
    SDL_free(base);
    for (const char* place : {"assets/", "../share/thistlecap/"})
        if (canRead(home + place + "fonts/Dosis-ExtraBold.otf"))
            return home + place;
    return {};
}

} // namespace

const std::string& assetFolder() {
    // The search runs once, on first use, and a failure is remembered too.
    static const std::string folder = findAssetFolder();
    return folder;
}

std::string assetPath(std::string_view name) {
    return assetFolder() + std::string(name);
}

bool assetExists(std::string_view name) {
    return canRead(assetPath(name));
}

std::optional<std::string> readAsset(std::string_view name) {
    std::size_t size = 0;
    void* data = SDL_LoadFile(assetPath(name).c_str(), &size);
    if (!data) {
        log::error("missing asset {}", name);
        return std::nullopt;
    }
    // The explicit size keeps zero bytes within binary files.
    std::string bytes(static_cast<const char*>(data), size);
    SDL_free(data);
    return bytes;
}

} // namespace thistlecap
