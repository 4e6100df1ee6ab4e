#include "ui/pause_panel.h"

#include "ui/screen.h"

namespace thistlecap::ui {

// Lays out the pause buttons and hands all but the closing of the panel to its owner, through the
// empty actions.
PausePanel::PausePanel() : Panel("Paused", {840, 620}) {
    resume = button(card(), "Resume", {0, 118}, [this] { close(); },
                    {.size = {700, 140}, .tint = green, .icon = "icons/play", .textSize = 64});
    // The lower pair spans the width of Resume: 182 + 168 = 350 on either side, half of 700.
    restart = button(card(), "Restart", {-182, -44}, {},
                     {.size = {336, 116}, .tint = yellow, .icon = "icons/restart"});
    menu = button(card(), "Menu", {182, -44}, {}, {.size = {336, 116}, .icon = "icons/home"});
    switches = card().child("switches").at(0, foot());
}

PausePanel& pausePanel(Scene& scene) {
    return canvas(scene, "Pause panel", order::panels).hide().add<PausePanel>();
}

} // namespace thistlecap::ui
