/*
 * Carries out the game's requests to the device through SDL, and keeps what a scene may change:
 * the cursor and the number of frames per drawing. The main loop reads that number and the quit
 * flag, and has `leaveScene` undo the scene's changes.
 */
#include "engine/platform/system_services.h"

#include "engine/core/log.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/system_image.h"

#include <SDL.h>

#include <ctime>

namespace thistlecap {
namespace {

/// Copies and frees a text that SDL has allocated.
std::string take(char* text) {
    // SDL may return null on failure, which becomes an empty text.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

} // namespace

std::string storePath() {
    const std::string folder = take(SDL_GetPrefPath("", "thistlecap"));
    if (!folder.empty())
        return folder + "store.json";
    log::error("nothing will be saved: {}", SDL_GetError());
    return {};
}

SystemServices::SystemServices() : cursor_(nullptr, SDL_FreeCursor) {}

void SystemServices::openLink(const std::string& address) {
    if (!address.empty() && SDL_OpenURL(address.c_str()) != 0)
        log::warning("cannot open {}: {}", address, SDL_GetError());
}

std::string SystemServices::clipboard() const {
    return take(SDL_GetClipboardText());
}

void SystemServices::setClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        log::warning("cannot copy to the clipboard: {}", SDL_GetError());
}

std::int64_t SystemServices::utcSeconds() const {
    return std::time(nullptr);
}

void SystemServices::setFrameRate(int framesPerSecond) {
    // At 60 frames a second, a limit of 30 gives 2 and 45 gives 1. A limit of 120 divides to 0 and
    // is raised to 1.
    framesPerDrawing_ = framesPerSecond > 0 ? std::max(FramePacer::framesPerSecond / framesPerSecond, 1) : 1;
}

void SystemServices::setCursor(const std::string& picture, Vec2 hotSpot) {
    // The name is noted before loading, so repeated calls neither reload the picture nor retry one
    // that failed.
    if (std::exchange(cursorPicture_, picture) == picture)
        return;
    if (const SystemImage image = loadSystemImage(picture)) {
        cursor_.reset(
            SDL_CreateColorCursor(image.get(), static_cast<int>(hotSpot.x), static_cast<int>(hotSpot.y)));
        SDL_SetCursor(cursor_.get());
    }
}

// Freeing the cursor in use brings the default one back.
void SystemServices::resetCursor() {
    cursor_.reset();
    cursorPicture_.clear();
}

void SystemServices::leaveScene() {
    framesPerDrawing_ = 1;
    resetCursor();
}

} // namespace thistlecap
