#pragma once

#include "engine/scene/component.h"

#include <list>
#include <string>
#include <vector>

namespace thistlecap {

/// Plays one of its named states at a time. A state's clip is a function that poses things for a
/// progress from 0 to 1. The first state plays whenever the object is shown; disabling freezes the pose.
///
///     animator.addState("idle");
///     animator.addState("FadeOut", 0.4f, [&veil](float t) { veil.color.a = t; }).onTrigger("FadeOut");
class Animator : public Component {
public:
    using Pose = std::function<void(float)>;

    class State {
    public:
        State& looping();
        /// Entered when this trigger is fired.
        State& onTrigger(std::string trigger);
        /// Entered when this bool turns true; when it turns false, the first state returns.
        State& whileSet(std::string flag);
        /// The state that follows; without one, the last pose is held.
        State& then(std::string next);
        /// Called at the clip's end, each time round.
        State& onEnd(Action action);

    private:
        friend class Animator;
        std::string name_, trigger_, flag_, next_;
        float length_ = 0;
        Pose pose_;
        Action ended_;
        bool looping_ = false;
    };

    Animator();
    ~Animator() override;

    State& addState(std::string name, float length = 0, Pose pose = {});

    /// Starts a state from its beginning.
    void play(std::string_view name);
    void trigger(std::string_view name);
    void setBool(std::string_view flag, bool value);
    bool getBool(std::string_view flag) const;

    std::string_view state() const;
    /// The length of a state's clip, or 0 if there is no such state.
    float length(std::string_view name) const;
    bool finished() const { return finished_; }

    float speed = 1;
    bool unscaled = false; ///< Plays in real time, also while the game is paused.

    /// Advances every active animator by a frame. For the engine.
    static void stepAll();

private:
    void onDisable() override;
    void enter(const State* state);
    void advance();

    std::list<State> states_;
    std::vector<std::string> setFlags_;
    const State* current_ = nullptr;
    float time_ = 0;
    bool finished_ = false;
};

} // namespace thistlecap
