#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace thistlecap::tictactoe {

/// Answers the back key.
class InputHandler : public Component {
public:
    explicit InputHandler(Action onBack) : onBack_(std::move(onBack)) {}

private:
    void onFrame() override;

    Action onBack_;
};

/// Shows a hand for the cursor while the mouse drags.
class mouse_dragging : public Component {
    void onFrame() override;

    bool dragging_ = false;
};

} // namespace thistlecap::tictactoe
