#pragma once

#include "engine/input/pointer.h"
#include "engine/widgets/touch_area.h"

namespace thistlecap {

/// A clipped window on `content()`, which a finger or the wheel slides. It glides on after a flick, springs
/// back from beyond its ends, and runs in real time. A drag that starts on a button in it scrolls, and does
/// not click.
class ScrollView : public Component {
public:
    /// Horizontal content runs on to the right of the window, vertical content below it.
    enum class Axis { Horizontal, Vertical };

    ScrollView(Vec2 size, float range, Axis axis = Axis::Horizontal);

    float range;             ///< How far the content can slide, in local units.
    float pitch = 0;         ///< If above 0, it comes to rest only on multiples of this: its pages.
    Signal<int> pageChanged; ///< It came to rest on another page.

    /// The parent of what scrolls. At offset 0 it lies at the window's centre.
    Object& content() const { return *content_; }
    /// Changes the window's size.
    void resize(Vec2 size);

    /// How far it has slid: 0 to `range`, and beyond while it is pulled past an end.
    float offset() const { return offset_; }
    /// What a scroll bar reads: 0 at the start, 1 at the end, below 0 while it is pulled past its start.
    float value() const { return range > 0 ? offset_ / range : 0; }
    /// The nearest page; 0 with no pitch.
    int page() const;
    /// True while it is held, gliding or springing.
    bool moving() const { return finger_ || target_ || velocity_ != 0; }

    /// Slides smoothly to an offset.
    void scrollTo(float offset);
    /// Goes to an offset at once, and stops there.
    void jumpTo(float offset);

private:
    void onPointerDown(const Pointer& pointer) override;
    void onPointerDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onDisable() override { finger_.reset(); }
    void onFrame() override;

    float along(Vec2 local) const { return axis_ == Axis::Horizontal ? -local.x : local.y; }
    float withinRange(float offset) const { return std::clamp(offset, 0.f, std::max(range, 0.f)); }
    float restingPlace(float offset) const;
    float stretchLimit() const;
    void measureSpeed();
    void followWheel();
    void glide();
    void spring();
    void place(float offset);

    Axis axis_;
    Ref<TouchArea> area_;
    Ref<Object> content_;
    float offset_ = 0;
    float velocity_ = 0;
    float lastFrameOffset_ = 0;
    std::optional<float> target_;
    std::optional<int> finger_;
    float grip_ = 0; // The unstretched offset less the finger's place: constant during a drag.
    int restingPage_ = 0;
};

} // namespace thistlecap
