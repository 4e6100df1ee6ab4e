#pragma once

#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace thistlecap {

class TouchArea;

/// Turns fingers and the hovering mouse into the pointer callbacks of the objects under them.
class PointerRouter {
public:
    /// Moves the input on one frame and sends its events.
    void update();

private:
    /// What one pointer is doing.
    struct Track {
        Ref<Object> entered;
        Ref<Object> pressed;
        Ref<TouchArea> pressedArea;
        Ref<TouchArea> grabber;   ///< Waits to take the finger over.
        Ref<TouchArea> oneFinger; ///< The area of one finger at a time that it came down on.
        bool swallowed = false; ///< It came down where another finger plays, and does nothing until it lifts.
    };

    void route(const Finger& finger, Track& track);
    /// Whether a finger other than that of `track` holds this area.
    bool isHeldByAnother(const TouchArea* area, const Track& track) const;
    void hover(const Mouse& mouse);
    static void enter(Track& track, Object* receiver, const Pointer& pointer);
    static void handOverIfGrabbed(Track& track, const Pointer& pointer);

    Track fingers_[Input::maxFingers];
    Track
        mouse_; ///< The real mouse, pressed or not, so that a press does not enter what it hovers over again.
};

} // namespace thistlecap
