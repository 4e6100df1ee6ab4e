#pragma once

#include "engine/render/label.h"
#include "engine/scene/object.h"
#include "ui/result_panel.h"

#include <vector>

namespace thistlecap::target {

/// A player's card at their seat: their score, and a mark for each shot. It is grey while they wait.
class ScoreCard : public Drawable {
public:
    ScoreCard(int player, int shots);

    bool myTurn = false;
    std::string suffix; ///< Follows the score, as in "2/3".

    int score() const { return score_; }
    void setScore(int score) { score_ = score; }
    /// The score's text, to which points fly.
    Object& scoreText() const { return label_.object(); }

    int shotsTaken() const { return static_cast<int>(marks_.size()); }
    bool outOfShots() const { return shotsTaken() >= shots_; }
    /// Fills the next free mark, with a burst if the shot deserves one.
    void mark(Picture picture, bool celebrate = true);
    void clearMarks() { marks_.clear(); }

    /// Flashes the score in a colour, with a chime that rises from the given note.
    Routine blink(Color flash, int times, float volume, int firstNote = 0);

    Vec2 size() const;
    void draw(Painter& painter) const override;

private:
    void onLateFrame() override;
    Vec2 placeOfMark(int index) const;

    int player_;
    int shots_;
    int score_ = 0;
    Label& label_;
    std::vector<Picture> marks_;
    float newestMarkSize_ = 1;
};

/// The cards of all the players, and the line between them that says what is going on.
class Scoreboard {
public:
    Scoreboard(Object& hud, int players, int shots);

    int players() const { return static_cast<int>(cards_.size()); }
    bool solo() const { return players() == 1; }
    /// Players count from 1.
    ScoreCard& card(int player) const { return *cards_[player - 1]; }
    /// The player who follows one in the rotation.
    int after(int player) const { return player % players() + 1; }

    /// Lights one player's card and greys the others.
    void showTurn(int player) const;
    /// Sets the line at the near edge. The far edge has no room for one beside the pause button, so the
    /// players there whom it concerns get it as a call, turned to them.
    void say(std::string text, const std::vector<int>& concerned = {}) const;

    /// A win for the strictly highest score, or else a draw, saying what the scores count. A win also says
    /// why above that, as "Most points when every stone is played.", where `when` is how the game ends.
    ui::Outcome ranking(const ui::Outcome::Count& count, std::string_view when) const;

private:
    std::vector<Ref<ScoreCard>> cards_;
    Ref<Label> status_;
};

/// A player's name in their colour, for a label.
std::string colouredName(int player);

/// Ends the turns on the board, shows an outcome with its jingle, and stops time a while later.
Routine conclude(const Scoreboard& board, Ref<ui::ResultPanel> panel, ui::Outcome outcome, float freezeDelay);

} // namespace thistlecap::target
