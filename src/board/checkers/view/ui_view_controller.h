#pragma once

#include "board/checkers/settings.h"
#include "ui/readouts.h"
#include "ui/result_panel.h"

namespace thistlecap::checkers {

/// "You" and "AI", or "Player 1" and "Player 2".
std::string nameOf(CheckerColor side, GameMode mode);
/// The sentence that tells how a game ended.
std::string winMessage(Ending ending, GameMode mode);
/// Why the loser lost: "AI has no pieces left.", or the sentence of a loser with no move.
std::string whyItEnded(Ending ending, GameMode mode);

/// What lies round the board: each side's card, the turn indicator and the result.
class UiViewController : public Singleton<UiViewController> {
public:
    static constexpr Vec2 cardSize{280, 210}; ///< Of a side's card, about its object.

    /// Lays out the cards and the indicator below its object, which lies on a canvas.
    void furnish(ui::ResultPanel& result);

    /// Shows the cards, with the names and looks of a game.
    void showNewGame(GameMode mode, UserColor picked);
    /// Shows how many pieces each side has left.
    void UpdateGameScore(const Core& core);
    /// Shows whose turn it is; nobody's once the game is over.
    void ChangeCurrentTurnImage(std::optional<CheckerColor> side);
    /// Puts the turn indicator above the board, or in the top view beside the side to move.
    void InitCurrentTurnObjects(bool perspective);
    /// Opens the result panel after a short wait.
    void showEnding(const Core& core);
    /// Closes the result panel, also one that is still to come.
    void ResetUIView();

private:
    struct Card {
        Ref<Object> object;
        Ref<Label> name;
        Ref<Label> score;
    };
    Card addCard(CheckerColor side);
    void paintCard(Painter& painter, CheckerColor side) const;
    void paintTurn(Painter& painter) const;
    void placeTurnIndicator();

    std::array<Card, 2> cards_;
    Ref<Object> turnIndicator_;
    Ref<Label> turnText_;
    Ref<ui::ResultPanel> result_;
    GameMode mode_ = GameMode::PlayerVsAI;
    UserColor picked_ = UserColor::White;
    std::optional<CheckerColor> toMove_;
    bool perspective_ = true;
};

} // namespace thistlecap::checkers
