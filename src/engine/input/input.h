#pragma once

#include "engine/core/math.h"
#include "engine/input/key.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace thistlecap {

/// Where a finger is in its life. Began and Ended (or Cancelled) last one frame each, never the same one.
enum class Phase { Began, Moved, Still, Ended, Cancelled };

/// One finger on the screen, in stage units. The mouse is a finger while its button is down.
struct Finger {
    int id = 0; ///< 0 to 9: the smallest that was free when it came down.
    Phase phase = Phase::Began;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};        ///< The movement since the last frame.
    Vec2 start{0, 0};        ///< Where it came down.
    bool onWidget = false;   ///< It came down on a widget, which keeps it until it lifts.
    bool isMouse = false;    ///< It is the real mouse.
    std::int64_t source = 0; ///< What the window or the driver calls it.

    /// True in the frame in which it came down.
    bool began() const { return phase == Phase::Began; }
    /// True in its last frame, whether it was lifted or cancelled.
    bool ended() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// The mouse, in stage units. The first finger to come down acts as the mouse until it lifts.
struct Mouse {
    Vec2 position{0, 0};
    Vec2 delta{0, 0};     ///< The movement since the last frame.
    float wheel = 0;      ///< Notches turned in this frame; away from the user is positive.
    bool pressed = false; ///< The button went down in this frame.
    bool held = false; ///< The button is down; true in the frame of `pressed`, false in that of `released`.
    bool released = false; ///< The button came up in this frame.
    bool onWidget = false; ///< The press began on a widget or, with no press, the mouse hovers over one.
    bool hovering = false; ///< A real mouse is in the window, and no finger has been used since it moved.
};

/// Fingers, mouse and keys as they stand in this frame. What is fed shows from the next frame on.
class Input {
public:
    static constexpr int maxFingers = 10;

    /// Every finger, oldest first.
    const std::vector<Finger>& fingers() const { return fingers_; }
    /// The fingers that no widget took. Poll these to play, so that buttons and panels shield the table.
    const std::vector<Finger>& freeFingers() const { return freeFingers_; }
    /// The finger with this id, or null.
    const Finger* finger(int id) const;

    /// The mouse, or the finger that acts as it.
    const Mouse& mouse() const { return mouse_; }
    /// The same, but a press that a widget took does not show.
    Mouse freeMouse() const;

    /// True in the frame in which the key went down.
    bool keyPressed(Key key) const { return keysPressed_[index(key)]; }
    /// True while the key is down.
    bool keyHeld(Key key) const { return keysHeld_[index(key)]; }
    /// True in the frame in which the key came up.
    bool keyReleased(Key key) const { return keysReleased_[index(key)]; }

    /// Feeds a finger coming down. `source` is any number that names it until it lifts.
    void touchDown(std::int64_t source, Vec2 position);
    /// Feeds a finger's new position.
    void touchMove(std::int64_t source, Vec2 position);
    /// Feeds a finger lifting where it last was.
    void touchUp(std::int64_t source);
    /// Feeds the real mouse's new position. Mouse events made up from touches must not be fed.
    void mouseMove(Vec2 position);
    /// Feeds the left button going down.
    void mouseDown(Vec2 position);
    /// Feeds the left button coming up.
    void mouseUp(Vec2 position);
    /// Feeds a turn of the wheel.
    void mouseWheel(float notches);
    /// Feeds the mouse leaving the window.
    void mouseLeave();
    /// Feeds a key going down; repeats are ignored.
    void keyDown(Key key);
    /// Feeds a key coming up.
    void keyUp(Key key);
    /// Feeds the loss of focus: cancels every finger and lets every key go.
    void cancelAll();

    /// Moves on one frame, taking in what was fed. `isWidgetAt` says whether a widget covers a point.
    void advance(const std::function<bool(Vec2)>& isWidgetAt);

private:
    struct TouchEvent {
        enum class Kind { Down, Move, Up, Cancel } kind;
        std::int64_t source;
        Vec2 position{0, 0};
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    void advanceKeys();
    void advanceFingers();
    void advanceMouse();
    bool apply(const TouchEvent& event);
    void addFinger(const TouchEvent& event);

    std::vector<TouchEvent> touchEvents_;
    std::vector<KeyEvent> keyEvents_;
    std::optional<Vec2> fedMousePosition_;
    float fedWheel_ = 0;
    bool fedHovering_ = false;

    std::vector<Finger> fingers_;
    std::vector<Finger> freeFingers_;
    Mouse mouse_;
    std::optional<int> mouseFinger_;
    Keys keysPressed_, keysHeld_, keysReleased_;
};

/// The running application's input.
Input& input();

} // namespace thistlecap
