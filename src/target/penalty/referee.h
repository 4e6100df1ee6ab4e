#pragma once

#include "target/common/scoreboard.h"
#include "target/penalty/keeper.h"
#include "target/penalty/pieces.h"
#include "target/penalty/pitch.h"

namespace thistlecap::penalty {

inline constexpr int kicksEach = 5;
inline constexpr int goalsToWinAlone = 3;

/// The referee: has the players kick in turn at the next one's keeper, judges each kick and ends the match.
class kacpuanaltipenalti : public Component {
public:
    /// What it runs the match with.
    struct Setup {
        target::Scoreboard board;
        std::vector<Kicker> kickers;
        Golgirdi& ball;
        GizmosControlFreeKickEkstra& keeper;
        Pitch& pitch;
        Object& confeti;
        ui::ResultPanel& result;
    };
    explicit kacpuanaltipenalti(Setup setup);

private:
    void onStart() override { callKicker(); }
    void onFrame() override;

    target::Shooter& kicker() const { return match_.kickers[kacincioyuncu_ - 1].flick; }
    target::ScoreCard& card() const { return match_.board.card(kacincioyuncu_); }
    int defender() const;
    void callKicker();
    void celebrate(bool on);
    void judgeKick();

    /// Ball contact: lets the kick play out, and then scores it.
    Routine topdeymesi();
    /// Goal colour effect.
    Routine renkefektgol();
    /// Score: marks the kick as a goal or a miss.
    Routine puan();
    /// The turn step: the next kicker, or the end.
    Routine renktime();
    /// The result.
    Routine sonuctime();

    Setup match_;
    int kacincioyuncu_ = 1;    ///< Which player kicks.
    bool kickPending_ = false; ///< A kick has been taken, and its judging has not begun.
};

} // namespace thistlecap::penalty
