#pragma once

#include "engine/scene/object.h"

namespace thistlecap::air_hockey {

inline constexpr const char* puckTag = "Puck";
inline constexpr const char* malletTag = "Mallet";
inline constexpr const char* pauseMessage = "OnPauseGame";
inline constexpr const char* resumeMessage = "OnResumeGame";

/// How long a piece stays silent after it is made, and a person's mallet after a push.
inline constexpr float armingDelay = 0.55f;

/// Something on the table. A pause leaves time running, and each piece freezes itself.
class Piece : public Component {
protected:
    bool gamePause() const { return gamePause_; }
    /// Waits until no pause is in force.
    Routine unpaused() const;

    virtual void onPause() {}
    virtual void onResume() {}

private:
    void onMessage(std::string_view message) final;

    bool gamePause_ = false;
};

} // namespace thistlecap::air_hockey
