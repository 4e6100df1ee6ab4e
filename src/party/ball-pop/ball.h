#pragma once

#include "party/ball-pop/scoreboard.h"

namespace thistlecap::ball_pop {

inline constexpr const char* ballTag = "Color1";
/// Outer area: the name of the triggers round the table, in which balls vanish.
inline constexpr const char* borderName = "DişAlan";

/// A ball that pops under any finger, and scores for the player of its colour.
class TouchContBomb : public Component {
public:
    /// `look` is the child that shows it.
    TouchContBomb(Scoreboard& board, Object& look, int HangiRenk, bool bombavar)
        : HangiRenk(HangiRenk), bombavar(bombavar), board_(board), look_(look) {}

    const int HangiRenk; ///< Which colour: the player who scores.
    const bool bombavar; ///< It is a bomb.

    bool popped() const { return deydi_; }
    /// Holds it still, where no tap can pop it.
    void lock();
    /// Pops it for show, after one player has won.
    Routine P1modeEkstraFinalPatlama();

private:
    void onFrame() override;
    void onTriggerEnter(const Contact& contact) override;
    bool isTouched() const;
    void pop();
    void burst();

    Scoreboard& board_;
    Object& look_;
    bool deydi_ = false;
    bool locked_ = false;
};

} // namespace thistlecap::ball_pop
