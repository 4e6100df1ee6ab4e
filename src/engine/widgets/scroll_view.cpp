#include "engine/widgets/scroll_view.h"

#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/render/drawable.h"
#include "engine/scene/game_time.h"

namespace thistlecap {
namespace {

// Lengths are in stage units, speeds in those a second.
constexpr float dragThreshold = 24; ///< A finger on a button may wander this far and still click.
constexpr float catchSpeed = 500;   ///< Faster than this, a touch stops the view and presses nothing.
constexpr float snapSpeed = 900;    ///< Slower than this, a glide turns towards a page.
constexpr float restSpeed = 8;
constexpr float restDistance = 0.5f;
constexpr float maxSpeed = 9000;
constexpr float glideTime = 0.35f;    ///< A glide covers its speed times this.
constexpr float springRate = 14;      ///< Per second; critically damped.
constexpr float speedResponse = 0.4f; ///< The share of the newest frame in the measured speed of a drag.
constexpr float stretchShare = 0.4f;  ///< The furthest pull past an end, as a share of the window.
constexpr float wheelStep = 160;

/// How far the content follows a pull of `excess` past an end.
float stretched(float excess, float limit) {
    return excess * limit / (limit + std::abs(excess));
}

float unstretched(float excess, float limit) {
    return excess * limit / std::max(limit - std::abs(excess), 1.f);
}

} // namespace

ScrollView::ScrollView(Vec2 size, float range, Axis axis)
    : range(range), axis_(axis), area_(object().add<TouchArea>(size)), content_(object().child("content")) {
    object().add<Mask>(Rect{.size = size});
    area_->grabDistance = dragThreshold;
}

void ScrollView::resize(Vec2 size) {
    area_->shape = size;
    object().get<Mask>()->area.size = size;
}

int ScrollView::page() const {
    return pitch > 0 ? static_cast<int>(std::lround(withinRange(offset_) / pitch)) : 0;
}

float ScrollView::restingPlace(float offset) const {
    return withinRange(pitch > 0 ? std::round(offset / pitch) * pitch : offset);
}

float ScrollView::stretchLimit() const {
    return std::max(stretchShare * std::abs(along(area_->shape.bounds.size)), 1.f);
}

void ScrollView::scrollTo(float offset) {
    finger_.reset();
    target_ = restingPlace(offset);
}

void ScrollView::jumpTo(float offset) {
    finger_.reset();
    target_.reset();
    velocity_ = 0;
    place(withinRange(offset));
    if (const int now = page(); std::exchange(restingPage_, now) != now)
        pageChanged(now);
}

void ScrollView::place(float offset) {
    offset_ = offset;
    content_->at(axis_ == Axis::Horizontal ? Vec2(-offset, 0) : Vec2(0, offset));
}

void ScrollView::onPointerDown(const Pointer& pointer) {
    if (finger_)
        return;
    finger_ = pointer.id;
    target_.reset();
    velocity_ = 0;
    lastFrameOffset_ = offset_;

    // A finger taken over from a button is already moving: its last step counts, so that a short flick has a
    // speed.
    Pointer before = pointer;
    before.position -= pointer.delta;
    const float inside = withinRange(offset_);
    grip_ = inside + unstretched(offset_ - inside, stretchLimit()) - along(before.localTo(object()));
}

void ScrollView::onPointerDrag(const Pointer& pointer) {
    if (finger_ != pointer.id)
        return;
    const float pulled = grip_ + along(pointer.localTo(object()));
    const float inside = withinRange(pulled);
    place(inside + stretched(pulled - inside, stretchLimit()));
}

void ScrollView::onPointerUp(const Pointer& pointer) {
    if (finger_ != pointer.id)
        return;
    if (offset_ != lastFrameOffset_)
        measureSpeed();
    finger_.reset();
}

void ScrollView::measureSpeed() {
    const float speed = (offset_ - std::exchange(lastFrameOffset_, offset_)) / GameTime::frame;
    velocity_ = std::clamp(mix(velocity_, speed, speedResponse), -maxSpeed, maxSpeed);
}

void ScrollView::onFrame() {
    if (finger_) {
        measureSpeed();
    } else {
        followWheel();
        if (target_)
            spring();
        else
            glide();
    }
    area_->grabDistance = finger_ || std::abs(velocity_) > catchSpeed ? 0 : dragThreshold;
}

void ScrollView::followWheel() {
    const Mouse& mouse = input().mouse();
    const Object* under = mouse.wheel != 0 ? pick(mouse.position).receiver : nullptr;
    if (!under || !under->isWithin(object()))
        return;
    // A touch pad sends parts of a notch, which must not be rounded away to the same page.
    const float turn = pitch > 0 ? std::copysign(std::ceil(std::abs(mouse.wheel)), mouse.wheel) * pitch
                                 : mouse.wheel * wheelStep;
    scrollTo(target_.value_or(offset_) - turn);
}

void ScrollView::glide() {
    const float speed = std::abs(velocity_);
    if (offset_ != withinRange(offset_)) {
        target_ = restingPlace(offset_);
    } else if (pitch > 0 && speed < snapSpeed && (speed > 0 || offset_ != restingPlace(offset_))) {
        target_ = restingPlace(offset_ + velocity_ * glideTime);
    } else if (speed < restSpeed) {
        jumpTo(offset_);
    } else {
        place(offset_ + velocity_ * GameTime::frame);
        velocity_ *= std::exp(-GameTime::frame / glideTime);
    }
    if (target_)
        spring();
}

void ScrollView::spring() {
    const float gap = offset_ - *target_;
    const float push = (velocity_ + springRate * gap) * GameTime::frame;
    const float decay = std::exp(-springRate * GameTime::frame);
    velocity_ = (velocity_ - springRate * push) * decay;
    place(*target_ + (gap + push) * decay);
    if (std::abs(offset_ - *target_) < restDistance && std::abs(velocity_) < restSpeed)
        jumpTo(*target_);
}

} // namespace thistlecap
