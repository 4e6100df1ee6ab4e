#pragma once

#include "tabletop/air-hockey/score_display.h"
#include "tabletop/air-hockey/table.h"
#include "ui/pause_panel.h"
#include "ui/result_panel.h"

namespace thistlecap::air_hockey {

/// The mode that was chosen in the menu, if any.
std::optional<GameMode> chosenMode();

/// What the match shows and hides over the table.
struct Screens {
    Object& uiStartScreen;
    UiScoreScript& uiScore;
    Object& uiInGame; ///< The view button, for one player.
    Object& pauseButton;
    ui::PausePanel& uiPause;
    ui::ResultPanel& uiGameOver;
};

/// The referee: serves, counts goals, pauses and ends the match. Each match opens with a second of
/// the attract state, in which the computer has both mallets.
class MainScript : public Component {
public:
    enum class State { Menu, Game, GameOver };
    /// What the scene's buttons ask for.
    enum class Request { OnePlayer, TwoPlayers, NextView, TogglePause, Resume, Restart };

    MainScript(Table table, Screens screens);

    void UiEventButton(Request request);
    /// Sets the goals that end a match, unless the menu has.
    void offerScoreToWin(int goals);
    /// Gives the puck and the mallets a feel.
    void SetGameplayPreset(const Preset& preset);

    State gameState() const { return gameState_; }
    int score(int player) const { return scores_[player - 1]; }

private:
    void onStart() override;
    void onFrame() override;

    void InitMenu();
    void InitGame(GameMode mode);
    Routine SetGameService(int side);
    Routine UpdateScore(int goalNumber);
    Routine GameOver(int winner);
    Routine unpaused() const;

    void setPaused(bool paused);
    /// Gives the first `people` mallets to people and the rest to the computer, and places them.
    void seat(int people);
    void nextView();
    void gainExperience(int amount);

    Table table_;
    Screens screens_;
    State gameState_ = State::Menu;
    GameMode gameMode_ = GameMode::OnePlayer;
    std::array<int, 2> scores_{};
    std::array<Ref<Mallet>, 2> drivers_;
    int scoreToWin_ = 5;
    bool gamePause_ = false;
};

} // namespace thistlecap::air_hockey
