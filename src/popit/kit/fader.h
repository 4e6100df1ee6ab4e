#pragma once

#include "engine/animation/animator.h"
#include "popit/kit/kept.h"

namespace thistlecap::ZQ {

/// Fades out, loads a scene gradually, and fades in. Give it an object of its own.
class fadelevel : public NewestWins<fadelevel> {
public:
    fadelevel();

    /// Sets the time scale to 1 and begins the change.
    void LoadLevel(std::string sceneName);

private:
    void onStart() override { play("login"); }
    void play(std::string_view state);
    /// The ends of the fade in and of the fade out.
    void login() { fade_anim_.object().hide(); }
    void logout() { run(load()); }
    Routine load();

    Animator& fade_anim_;
    std::string scene_name_;
};

} // namespace thistlecap::ZQ
