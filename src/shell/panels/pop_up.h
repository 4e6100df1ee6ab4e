#pragma once

#include "engine/scene/object.h"

namespace thistlecap::shell {

/// A panel that springs open and shrinks away, in game time. It starts hidden, with both objects shrunk.
struct PopUp {
    Ref<Object> outer; ///< Shown, hidden and scaled along x.
    Ref<Object> inner; ///< Scaled evenly.
};

/// The scale at which an open panel's inner object rests.
inline constexpr float openScale = 0.95f;

/// Opens a panel, which swells to `overshoot` before it settles; `beat` lies between its `moveTime` moves.
Routine popOpen(PopUp panel, float overshoot = 1.05f, float beat = 0.15f, float moveTime = 0.1f);
/// Closes a panel.
Routine popClose(PopUp panel);

} // namespace thistlecap::shell
