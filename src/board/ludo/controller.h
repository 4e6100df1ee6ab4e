#pragma once

#include "board/common/die.h"
#include "board/ludo/token.h"
#include "board/ludo/tray.h"
#include "ui/result_panel.h"

namespace thistlecap::ludo {

/// Runs a match, from roll to roll. It builds the tokens, the trays and the die on its object, and takes the
/// taps on the board.
class GameScript : public Component {
public:
    GameScript(int players, ui::ResultPanel& result);

    const Match& match() const { return match_; }

private:
    void onStart() override { InitializeDice(); }

    /// Chooses the nearest lit token, so that no other can be in the way.
    void onPointerClick(const Pointer& pointer) override;

    void DiceRoll();

    /// Lights the tokens that can use the roll, or passes the turn.
    void offerChoice();
    Routine move(Ref<Token> token);

    /// Ends a turn, and begins the next or ends the match.
    void InitializeDice();
    void arrangeTokens();
    void prompt(const std::string& text);
    Routine GameCompletedRoutine(Colour winner);

    Match match_;
    ui::ResultPanel& gameCompletedScreen_;
    std::vector<Ref<Token>> tokens_;
    std::vector<Ref<Tray>> trays_;
    Ref<board::Die> die_;
    int roll_ = 0;
};

} // namespace thistlecap::ludo
