#pragma once

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace thistlecap {

/// An application with one canvas, and fingers to touch it with. Each gesture runs its frames.
class TouchFixture : public testing::Test {
protected:
    TouchFixture() { canvas.add<Canvas>(); }

    void runFrames(int count = 1) {
        while (count-- > 0)
            app.frame();
    }
    void down(Vec2 place, int finger = 0) {
        input().touchDown(finger, place);
        runFrames();
    }
    void move(Vec2 place, int finger = 0) {
        input().touchMove(finger, place);
        runFrames();
    }
    void up(int finger = 0) {
        input().touchUp(finger);
        runFrames();
    }
    void tap(Vec2 place) {
        down(place);
        up();
    }
    /// Comes down and moves evenly, but does not lift.
    void drag(Vec2 from, Vec2 to, int frames) {
        down(from);
        for (int frame = 1; frame <= frames; ++frame)
            move(mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }

    Application app{{}, {}};
    Object& canvas = scene().add("canvas");
};

} // namespace thistlecap
