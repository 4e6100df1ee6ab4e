#pragma once

#include "ui/panel.h"

namespace thistlecap::ui {

/// "Paused", with buttons to resume, restart and leave. It stops nothing itself: its owner does.
class PausePanel : public Panel {
public:
    PausePanel();

    Ref<Button> resume; ///< Also closes the panel.
    Ref<Button> restart;
    Ref<Button> menu;
    /// The middle of a free row for round buttons, such as the sound switches.
    Ref<Object> switches;
};

/// A closed pause panel on a canvas of its own.
PausePanel& pausePanel(Scene& scene);

} // namespace thistlecap::ui
