#pragma once

#include "target/common/scoreboard.h"
#include "target/curling/rink.h"
#include "target/curling/stone.h"

namespace thistlecap::curling {

/// The referee: scores each stone where it rests, hands the turn on and ends the match.
class kacpuanalti : public Component {
public:
    /// What it runs the match with.
    struct Setup {
        target::Scoreboard board;
        std::vector<Stone> stones;
        Rink& rink;
        ui::ResultPanel& result;
    };
    explicit kacpuanalti(Setup setup);

private:
    void onStart() override { callStone(); }

    const Stone& stone() const { return match_.stones[kacincioyuncu_ - 1]; }
    target::ScoreCard& card() const { return match_.board.card(kacincioyuncu_); }
    void callStone();
    void handOver();

    /// Score: judges the stone that has come to rest.
    Routine puan();
    /// The points fly to the score, which blinks.
    Routine scoreefekt(int ring);
    /// The ring's flash, or the sound of a miss.
    Routine renktime(RingCounts met);
    /// A lone player's card swells with pride, or their last stone blows up.
    Routine soloFinale(bool won);
    /// The result.
    Routine sonuctime();

    Setup match_;
    int kacincioyuncu_ = 1; ///< Which player plays.
};

} // namespace thistlecap::curling
