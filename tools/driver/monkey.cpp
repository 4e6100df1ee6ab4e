/*
 * Makes random touches with four independent fingers. Each act takes every finger one frame
 * further: while its count runs it drags, holds or rests, and once the count is spent it lifts or
 * looks for a new spot. playAtRandom alternates act with the driver's frames, so the scene can
 * react to the touches, and stops when the time is up or a result shows.
 */
#include "driver/monkey.h"

#include "driver/driver.h"
#include "driver/screen.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/render/stage.h"
#include "ui/result_panel.h"

#include <cctype>

namespace thistlecap {
namespace {

/// Keeps the monkey's fingers apart from a script's.
constexpr int firstSource = 100;

// In frames.
constexpr int longestTap = 5;
constexpr int longestDrag = 30;
constexpr int longestHold = 60;
constexpr int longestRest = 70;

constexpr float longestReach = 600;

} // namespace

// "MenuBtn" is lowered to "menubtn" and cut to "menu", which matches. Only "pause" is matched as a
// beginning, so "PausePanel" counts but "MenuPanel" does not.
bool Monkey::interruptsPlay(const Object& object) {
    std::string name = object.name;
    for (char& letter : name)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (name.ends_with("btn")) // The soccer games' names: "MenuBtn", "RestartBtn".
        name.resize(name.size() - 3);
    return name.starts_with("pause") || name == "home" || name == "back" || name == "menu" ||
           name == "restart";
}

void Monkey::act() {
    int source = firstSource;
    for (Finger& finger : fingers_) {
        if (finger.framesLeft-- > 0) {
            finger.position =
                glm::clamp(finger.position + finger.step, stage().size / -2.f, stage().size / 2.f);
            if (finger.down)
                input().touchMove(source, finger.position);
        } else if (finger.down) {
            input().touchUp(source);
            // Also clears the step, so that a resting finger stays where it is.
            finger = {.framesLeft = random_.between(1, longestRest)};
        } else {
            touch(finger, source);
        }
        ++source;
    }
}

void Monkey::letGo() {
    int source = firstSource;
    for (Finger& finger : fingers_) {
        // The finger is reset whether or not it was down, but only one that was down sends a
        // touchUp.
        if (std::exchange(finger, {}).down)
            input().touchUp(source);
        ++source;
    }
}

void Monkey::touch(Finger& finger, int source) {
    const Vec2 spot = chooseSpot();
    // The finger stays up with its count spent, so act tries another spot in the next frame.
    if (const Object* receiver = pick(spot).receiver; receiver && spares && spares(*receiver))
        return;

    finger = {.down = true, .position = spot};
    // Half of the touches are taps, 0.5 * 0.3 = 15% are holds, and the other 35% are drags.
    if (random_.chance(0.5f)) {
        finger.framesLeft = random_.between(0, longestTap);
    } else if (random_.chance(0.3f)) {
        finger.framesLeft = random_.between(longestTap, longestHold);
    } else {
        // At least 2 frames, so the division below is never by zero. A length of 300 over 10
        // frames makes steps of 30.
        finger.framesLeft = random_.between(2, longestDrag);
        const Vec2 heading = direction(random_.between(0.f, 360.f));
        finger.step = heading * random_.between(0.f, longestReach) / static_cast<float>(finger.framesLeft);
    }
    input().touchDown(source, spot);
}

Vec2 Monkey::chooseSpot() {
    if (random_.chance(0.5f))
        return anywhere();
    const std::vector<const Object*> choices = screen::pressables();
    return choices.empty() ? anywhere() : tapPoint(*random_.pick(choices));
}

Vec2 Monkey::anywhere() {
    return Vec2{random_.between(-0.5f, 0.5f), random_.between(-0.5f, 0.5f)} * stage().size;
}

bool resultShows() {
    return scene().find<ui::ResultPanel>() || scene().find("Result panel");
}

bool playAtRandom(Driver& driver, float seconds) {
    // The fixed seed gives every call the same run of random numbers.
    Monkey monkey(1);
    monkey.spares = Monkey::interruptsPlay;
    for (float left = seconds; left > 0 && !resultShows(); left -= GameTime::frame) {
        monkey.act();
        driver.frames();
    }
    monkey.letGo();
    return resultShows();
}

} // namespace thistlecap
