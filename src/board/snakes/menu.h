#pragma once

#include "shell/fader.h"

namespace thistlecap::snakes {

inline constexpr const char* playScene = "Snake Ladder";

/// What the menu hands over to the board.
struct Choice {
    int howManyPlayers = 1; ///< One plays against the computer.
};

/// What the menu's buttons and the back key do.
class MainMenuScript : public Component {
public:
    explicit MainMenuScript(shell::LevelChanger& fade) : fade_(fade) {}

    void play(int players);

    /// Mutes every sound, or lets them be heard again.
    void Sound_UI();
    void QuitMethod();

private:
    void onFrame() override;

    shell::LevelChanger& fade_;
};

} // namespace thistlecap::snakes
