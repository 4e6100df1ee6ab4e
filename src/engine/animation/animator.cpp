/*
 * Runs small state machines from one shared list, which animators join when constructed and leave
 * when destroyed. Every change of state goes through enter, which restarts the clock; advance then
 * adds the frame's time, poses the state, and at its end loops, moves on or holds. Callbacks may
 * change the state in the middle of a step, so the order inside advance matters.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace thistlecap {
namespace {

struct Animators {
    std::vector<Animator*> all;
};

} // namespace

Animator::State& Animator::State::looping() {
    looping_ = true;
    return *this;
}

Animator::State& Animator::State::onTrigger(std::string trigger) {
    trigger_ = std::move(trigger);
    return *this;
}

Animator::State& Animator::State::whileSet(std::string flag) {
    flag_ = std::move(flag);
    return *this;
}

Animator::State& Animator::State::then(std::string next) {
    next_ = std::move(next);
    return *this;
}

Animator::State& Animator::State::onEnd(Action action) {
    ended_ = std::move(action);
    return *this;
}

Animator::Animator() {
    shared<Animators>().all.push_back(this);
}

Animator::~Animator() {
    std::erase(shared<Animators>().all, this);
}

Animator::State& Animator::addState(std::string name, float length, Pose pose) {
    // A std::list keeps its elements in place, so the returned reference and current_ stay valid
    // as more states are added.
    State& state = states_.emplace_back();
    state.name_ = std::move(name);
    state.length_ = length;
    state.pose_ = std::move(pose);
    if (!current_)
        enter(&state);
    return state;
}

void Animator::enter(const State* state) {
    current_ = state;
    time_ = 0;
    finished_ = false;
}

void Animator::play(std::string_view name) {
    for (const State& state : states_)
        if (state.name_ == name)
            return enter(&state);
    log::error("{} has no animation named \"{}\"", object().name, name);
}

// The first matching state in order of adding wins, and a trigger that no state uses is ignored
// without the error that play logs.
void Animator::trigger(std::string_view name) {
    for (const State& state : states_)
        if (state.trigger_ == name)
            return enter(&state);
}

void Animator::setBool(std::string_view flag, bool value) {
    // Setting a flag that is already set must not restart its clip.
    if (value == getBool(flag))
        return;
    if (!value) {
        std::erase(setFlags_, flag);
        // Returns to the first state only if the playing state belongs to this flag; otherwise
        // just the flag is dropped.
        if (current_ && current_->flag_ == flag)
            enter(&states_.front());
        return;
    }
    setFlags_.emplace_back(flag);
    for (const State& state : states_)
        if (state.flag_ == flag)
            return enter(&state);
}

bool Animator::getBool(std::string_view flag) const {
    return std::find(setFlags_.begin(), setFlags_.end(), flag) != setFlags_.end();
}

std::string_view Animator::state() const {
    return current_ ? current_->name_ : std::string_view();
}

float Animator::length(std::string_view name) const {
    for (const State& state : states_)
        if (state.name_ == name)
            return state.length_;
    return 0;
}

void Animator::onDisable() {
    // Only hiding rewinds; if the object is still visible, the state and flags are kept.
    if (object().visible() || states_.empty())
        return;
    setFlags_.clear();
    enter(&states_.front());
}

void Animator::advance() {
    if (!current_ || finished_)
        return;
    const State& state = *current_;
    time_ += speed * (unscaled ? GameTime::frame : gameTime().delta);
    // Accepts an end up to 0.0001 s early, so rounding in the summed frame times doesn't cost an
    // extra frame.
    constexpr float roundingSlack = 1e-4f;
    const bool atEnd = time_ + roundingSlack >= state.length_;
    if (state.pose_)
        state.pose_(atEnd ? 1 : time_ / state.length_);
    // The pose may itself have entered another state, which this state's ending must not disturb.
    if (!atEnd || current_ != &state)
        return;
    if (state.looping_)
        time_ = std::max(time_ - state.length_, 0.f);
    else if (!state.next_.empty())
        play(state.next_);
    else
        finished_ = true;
    // Called last, so a state that the callback starts isn't replaced by the one in next_.
    if (state.ended_)
        state.ended_();
}

void Animator::stepAll() {
    // By index, because a callback may add animators.
    const std::vector<Animator*>& all = shared<Animators>().all;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->active())
            all[i]->advance();
}

} // namespace thistlecap
