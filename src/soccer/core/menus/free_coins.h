#pragma once

#include "engine/widgets/button.h"

namespace thistlecap::soccer {

/// A button that offers a few coins every few hours, and hides itself in between.
class FreeCoinController : public Component {
public:
    static constexpr int prizeAmount = 10;
    static constexpr int prizeTimeInterval = 6; ///< In hours.

    /// What its button should say.
    static std::string caption();

    /// It goes on the button's own object.
    explicit FreeCoinController(Button& button);

private:
    void onCreate() override;
    void onStart() override;
    void claim();

    bool claimable_ = false;
};

using FreeCoinControllerGame1 = FreeCoinController;

} // namespace thistlecap::soccer
