#pragma once

#include "engine/platform/services.h"

#include <memory>

struct SDL_Cursor;

namespace thistlecap {

/// The services of the real device. They need a Window.
class SystemServices : public Services {
public:
    SystemServices();

    void openLink(const std::string& address) override;
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;
    std::int64_t utcSeconds() const override;
    void quit() override { quitRequested_ = true; }
    void setFrameRate(int framesPerSecond) override;
    void setCursor(const std::string& picture, Vec2 hotSpot) override;
    void resetCursor() override;
    Ads& ads() override { return ads_; }
    Analytics& analytics() override { return analytics_; }
    Messaging& messaging() override { return messaging_; }

    /// True once the game has asked to quit.
    bool quitRequested() const { return quitRequested_; }
    /// How many frames pass from one drawing of the screen to the next.
    int framesPerDrawing() const { return framesPerDrawing_; }
    /// Takes back what a scene has set for itself: the frame rate and the cursor.
    void leaveScene();

private:
    Ads ads_;
    Analytics analytics_;
    Messaging messaging_;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> cursor_;
    std::string cursorPicture_;
    int framesPerDrawing_ = 1;
    bool quitRequested_ = false;
};

/// Where the store is saved: in the user's folder for preferences. Empty, and logged, if there is none.
std::string storePath();

} // namespace thistlecap
