#pragma once

#include "engine/render/drawable.h"

#include <functional>

namespace thistlecap {

/// The controls of a debug window, declared anew each frame.
class DebugControls {
public:
    /// A rectangle in the window's units, from its top left, y down.
    struct Place {
        float x, y, width, height;
    };

    /// True in the frame in which it is clicked.
    bool button(Place place, const std::string& caption);
    void toggle(Place place, const std::string& caption, bool& value);
    void slider(Place place, float& value, float low, float high);
    void label(Place place, const std::string& text);

private:
    int sliders_ = 0;
};

/// An immediate-mode window for tuning, under a canvas. Its top left corner lies at its object, and
/// one of its units is one local unit: scale the object by 2 or 3 to make it fit for fingers.
class DebugWindow : public Drawable {
public:
    DebugWindow(std::string title, Vec2 size, std::function<void(DebugControls&)> content);
    ~DebugWindow() override;

    std::string title;
    Vec2 size;
    std::function<void(DebugControls&)> content; ///< Runs once in each frame, drawn or not.

    void onFrame() override;
    void onPointerDown(const Pointer& pointer) override;
    void onPointerDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void draw(Painter& painter) const override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace thistlecap
