#pragma once

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/video.h"

// Small components that make a scene livelier.
namespace thistlecap::shell {

/// Now and then shows one of its pictures for a moment, between its panel's lower left corner and origin.
class brust_effect : public Component {
public:
    /// `panel` is in its object's units, and `look` makes a burst, which carries a Sprite.
    brust_effect(Rect panel, std::function<void(Object&)> look, std::vector<Picture> brusts)
        : panel_(panel), look_(std::move(look)), brusts_(std::move(brusts)) {}

private:
    void onStart() override { drawDelay(); }
    void onFrame() override;
    void drawDelay();

    Rect panel_;
    std::function<void(Object&)> look_;
    std::vector<Picture> brusts_;
    float delay_ = 0;
};

/// Underlines its object's Label from one character up to, but not including, another.
class Underline : public Component {
public:
    Underline(int start, int end) : underlineStart(start), underlineEnd(end) {}

    int underlineStart;
    int underlineEnd;

    /// Where the line lies, in the label's units.
    Rect line() const { return {line_->localPosition, size_}; }

private:
    void onStart() override;
    void onFrame() override;

    Ref<Object> line_;
    Vec2 size_{0};
};

/// Turning script: spins its object about z.
class donusscript : public Component {
    void onFrame() override;
};

/// Drags another object after its own, in local space; the other keeps its depth.
class followShadow : public Component {
public:
    explicit followShadow(Object& ball) : ball_(ball) {}

protected:
    void onFrame() override;

    Ref<Object> ball_;
};

using followShadow1 = followShadow;

/// The same with next to no lag, and in depth too.
class followShadowFAST : public followShadow {
public:
    using followShadow::followShadow;

private:
    void onFrame() override;
};

/// Plays a video, and shows the object that frames it, a moment after the start.
class VideoPlayerScript : public Component {
public:
    VideoPlayerScript(Video& player, Object& image) : VideoPlayer_(player), RenderImage_(image) {}

private:
    void onStart() override;

    Ref<Video> VideoPlayer_;
    Ref<Object> RenderImage_;
};

/// Has its object's Camera draw a depth texture.
class DepthTexture : public Component {
    void onStart() override;
};

/// Blurs what its object's Camera draws, across and then down, for as long as it is enabled.
class PostprocessingBlur : public Component {
public:
    /// `radius` is in stage units.
    explicit PostprocessingBlur(float radius = 12) : radius_(radius) {}

private:
    void onEnable() override { setBlur(radius_); }
    void onDisable() override { setBlur(0); }
    void setBlur(float radius);

    float radius_;
};

/// Starts the animation of its object that waits for the bool "go".
class BGfADEset : public Component {
public:
    /// For a button.
    void setboolbutton() { object().get<Animator>()->setBool("go", true); }
};

} // namespace thistlecap::shell
