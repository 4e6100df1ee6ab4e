#pragma once

#include "engine/core/math.h"
#include "engine/platform/providers.h"

#include <cstdint>
#include <string>

namespace thistlecap {

/// What the game asks of the device. The window has the real ones; the driver records the calls.
class Services {
public:
    virtual ~Services() = default;

    /// Hands a web, store or mail address to the system.
    virtual void openLink(const std::string& address) = 0;

    /// The text on the clipboard.
    virtual std::string clipboard() const = 0;
    /// Puts text on the clipboard.
    virtual void setClipboard(const std::string& text) = 0;

    /// Whole seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t utcSeconds() const = 0;

    /// Ends the application after this frame.
    virtual void quit() = 0;
    /// Limits how often the screen is drawn, until the scene changes. Play always runs at 60.
    virtual void setFrameRate(int framesPerSecond) = 0;

    /// Replaces the mouse cursor by a picture, such as "dots/pencil", until the scene changes.
    /// `hotSpot` is the point that clicks, in the picture's pixels from its top left.
    virtual void setCursor(const std::string& picture, Vec2 hotSpot = {}) = 0;
    /// Brings the system's cursor back.
    virtual void resetCursor() = 0;

    /// The provider of ads.
    virtual Ads& ads() = 0;
    /// The provider of analytics.
    virtual Analytics& analytics() = 0;
    /// The provider of push messages.
    virtual Messaging& messaging() = 0;

    /// True where frames follow a virtual clock, so that work in the background takes no time.
    virtual bool hasVirtualClock() const { return false; }
};

/// The running application's services.
Services& services();

} // namespace thistlecap
