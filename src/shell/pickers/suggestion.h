#pragma once

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "shell/game.h"

namespace thistlecap::shell {

/// Random game suggestion: proposes one of its games when it starts.
class RandomOyunOneri : public Component {
public:
    /// `games` is not empty.
    RandomOyunOneri(std::vector<Game> games, Sprite& logo, Label& name)
        : games_(std::move(games)), oyununasilLogosu_(logo), oyununasilismi_(name) {}

    /// Go-to-the-game button: loads the proposed game's entry scene at once.
    void oyunagitbutton();

private:
    void onStart() override;

    std::vector<Game> games_;
    Sprite& oyununasilLogosu_;
    Label& oyununasilismi_;
    int randomhafiza_ = 0;
};

} // namespace thistlecap::shell
