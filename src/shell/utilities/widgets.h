#pragma once

#include "engine/render/drawable.h"
#include "engine/widgets/scroll_view.h"

// Small components for panels and buttons. Those that feel presses need a TouchArea or a collider.
namespace thistlecap::shell {

/// The page dots of a snapping scroll view: the current one black, the others white.
class PaginationComponent : public Component {
public:
    PaginationComponent(ScrollView& view, std::vector<Ref<Drawable>> dots)
        : mHorizonatlScrollComp_(view), mPageIndicators_(std::move(dots)) {}

    /// Marks a page as the current one.
    void OnPageChanged(int page);

private:
    void onStart() override;

    Ref<ScrollView> mHorizonatlScrollComp_;
    std::vector<Ref<Drawable>> mPageIndicators_;
};

/// Brings a panel to the front when its own object is pressed.
class TouchScrpit : public Component {
public:
    explicit TouchScrpit(Object& panel) : panel_(panel) {}

private:
    void onPointerDown(const Pointer&) override { panel_->bringToFront(); }

    Ref<Object> panel_;
};

/// Turns a press on its object into an event.
class PressHandler : public Component {
public:
    using ButtonPressEvent = Signal<>;

    ButtonPressEvent OnPress;

private:
    void onPointerDown(const Pointer&) override { OnPress(); }
};

/// Tells whether its object is held down.
class press_controller : public Component {
public:
    bool pressed = false;

private:
    void onPointerDown(const Pointer&) override { pressed = true; }
    void onPointerUp(const Pointer&) override { pressed = false; }
};

/// The buttons of a play-or-quit menu.
class MenuBehavior : public Component {
public:
    /// 1 quits the application; any other choice loads the scene "Level".
    void triggerMenuBehavior(int choice);
};

} // namespace thistlecap::shell
