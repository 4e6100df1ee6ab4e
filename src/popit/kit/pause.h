#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace thistlecap::ZQ {

/// Stops game time and mutes every source while its panel is open.
class pauseController : public Component {
public:
    explicit pauseController(Object& pausePanel) : pausePanel_(pausePanel) {}

    /// Buttons of the panel whose own sources go on sounding.
    std::vector<Ref<Object>> hovers;

    /// Panel open-close: pauses or resumes.
    void PanelOC();
    /// Loads the running scene again.
    void Restart();
    /// Loads the scene "menu".
    void MenuReturn();

private:
    void onStart() override { pausePanel_.hide(); }
    void onDestroy() override { unmute(); }
    void mute();
    void unmute();

    Object& pausePanel_;
    bool open_ = false;
    std::vector<Ref<AudioSource>> muted_; // Only those that were heard before.
};

} // namespace thistlecap::ZQ
