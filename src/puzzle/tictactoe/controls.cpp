/*
 * Polls the input every frame: one component turns Escape into a callback, the other swaps the
 * cursor during a drag.
 */
#include "puzzle/tictactoe/controls.h"

#include "engine/input/input.h"
#include "engine/platform/services.h"

namespace thistlecap::tictactoe {

void InputHandler::onFrame() {
    if (input().keyPressed(Key::Escape))
        onBack_();
}

void mouse_dragging::onFrame() {
    const Mouse& mouse = input().mouse();
    // A drag starts with movement after the frame of the press, and lasts until release even if
    // the mouse rests.
    const bool dragging = mouse.held && (dragging_ || (!mouse.pressed && mouse.delta != Vec2(0)));
    if (std::exchange(dragging_, dragging) == dragging)
        return;
    if (dragging)
        services().setCursor("tictactoe/cursor");
    else
        services().resetCursor();
}

} // namespace thistlecap::tictactoe
