#pragma once

#include "party/push-bomb/launcher.h"
#include "ui/result_panel.h"

namespace thistlecap::push_bomb {

/// Who won: brings in bomb after bomb until the game is decided, and shows the result.
class KimKazandi : public Component {
public:
    /// `p1YouYazi` is the label that blinks when a lone player wins.
    KimKazandi(std::vector<Ref<Launcher>> launchers, Drawable& p1YouYazi, ui::ResultPanel& result);

    /// The count of players that the menu chose; a full table where none is stored. The arena is laid out
    /// for it, and the tally of players left starts from it.
    static int players();
    /// Puts the stored count of players back to what the menu chose, for the next game.
    static void ResetGame();

    /// The launcher of a player or a bot.
    Launcher& launcher(int player) const { return *launchers_.at(player - 1); }

private:
    void onStart() override;
    Vec2 hollow() const;
    void bringBomb();
    void blowUp(int player);
    bool decided() const;
    ui::Outcome outcome() const;
    Routine showEnd();
    Routine blink();

    std::vector<Ref<Launcher>> launchers_;
    Drawable& p1YouYazi_;
    ui::ResultPanel& result_;
    bool solo_;
};

} // namespace thistlecap::push_bomb
