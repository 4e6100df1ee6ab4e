/*
 * Checks the match rules without a scene, by feeding a Match with moves spelt as text. play()
 * turns the text into calls, and two tables compare what came back, whose turn it is, who won and
 * why. Player 1 is White and moves first, so a leading full stop is a miss that hands the move to
 * Black.
 */
#include "tabletop/carrom/rules.h"

#include <gtest/gtest.h>

#include <string>

namespace thistlecap::carrom {
namespace {

/// Plays moves written as what goes in (White, Black, Queen, Striker), each closed by a full stop, or
/// replaced by a Time-out. Returns what the last one put back.
std::string play(Match& match, std::string_view moves) {
    // Each ended move overwrites this, so returns from earlier moves are lost, and it stays empty
    // if no move ends.
    Match::Returns returns;
    for (const char event : moves) {
        if (event == '.')
            returns = match.endMove();
        else if (event == 'T')
            returns = match.timeOut();
        else if (event == 'S')
            match.foul();
        else
            match.pot(event == 'W' ? Kind::White : event == 'B' ? Kind::Black : Kind::Queen);
    }
    std::string initials;
    // Takes the first letter of each name, so two white pieces put back read as WW.
    for (const Kind kind : returns)
        initials += *nameOf(kind);
    return initials;
}

TEST(CarromRules, MovesAreJudged) {
    struct Case {
        const char* what;
        bool queen;
        const char* moves;
        const char* returned;
        int mover;
        // Empty while the game goes on.
        std::optional<int> winner;
    };
    // In "QW.B." the white piece falls together with the queen and so does not cover her; the next
    // move pots no white, so she returns and the turn passes. In "Q.W.." the white piece comes one
    // move later and she stays down. Clearing the whites too early brings back two of them, while
    // clearing the blacks brings back one black and no white, since White has none potted to give.
    const Case cases[] = {
        {"a miss passes the turn", false, ".", "", 2, {}},
        {"an own piece keeps it", false, "BW.", "", 1, {}},
        {"the other's piece passes it", false, "B.", "", 2, {}},
        {"a foul with nothing potted", false, "S.", "", 2, {}},
        {"a foul with the last piece", false, "WWWWWWWWWS.", "W", 2, {}},
        {"the other's last piece wins for them", false, "BBBBBBBBB.", "", 1, 2},
        {"both colours at once win for the mover", false, ".WWWWWWWWWBBBBBBBBB.", "", 2, 2},
        {"the queen keeps the turn", true, "Q.", "", 1, {}},
        {"a cover keeps the queen down", true, "Q.W..", "", 2, {}},
        {"the cover is due on the next move", true, "QW.B.", "Q", 2, {}},
        {"a time-out returns the queen", true, "Q.T", "Q", 2, {}},
        {"no colour is cleared before the queen", true, "WWWWWWWWW.", "WW", 2, {}},
        {"the refill returns only what was potted", true, "BBBBBBBBB.", "B", 2, {}},
        {"a refill after a foul leaves the next turn alone", true, "BBBBBBBBBS.Q.", "", 2, {}},
        {"the last piece wins after the queen", true, "Q.WWWWWWWWW.", "", 1, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Match match(each.queen);
        EXPECT_EQ(play(match, each.moves), each.returned);
        EXPECT_EQ(match.mover(), each.mover);
        EXPECT_EQ(match.winner(), each.winner);
        // Returning a piece that was never potted would take a count below zero.
        EXPECT_GE(std::min(match.potted(1), match.potted(2)), 0);
    }
}

TEST(CarromRules, EachWayToWinSaysWhy) {
    struct Case {
        bool queen;
        const char* moves;
        int winner;
        const char* why;
    };
    // "Q.WWWWWWWWW." covers the queen and clears the colour in one move, while in "WWWWWWWW.QW."
    // the last white falls with her, so White wins with the queen not covered. The row ending in
    // two full stops plays one more move after the whites are gone, which must change neither the
    // winner nor the reason.
    const Case cases[] = {
        {false, "WWWWWWWWW.", 1, "All white pieces potted."},
        {false, "BBBBBBBBB.", 2, "White potted the last black piece."},
        {false, ".WWWWWWWWWBBBBBBBBB.", 2, "Both colours are potted; Black shot last."},
        {false, ".WWWWWWWWWS..", 1, "Black potted the last white piece."},
        {true, "Q.W.WWWWWWWW.", 1, "All white potted; queen covered."},
        {true, "Q.WWWWWWWWW.", 1, "All white potted; queen covered."},
        {true, "WWWWWWWW.QW.", 1, "All white potted; queen not covered."},
        {true, "QS.BBBBBBBBB.", 2, "All black potted; queen covered."},
        {true, "Q.W.BBBBBBBBB.", 2, "All black potted; queen covered."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.moves);
        Match match(each.queen);
        // The reason has to be empty before the first move, so that the text checked below comes
        // from the moves.
        EXPECT_EQ(match.whyItEnded(), "");
        play(match, each.moves);
        EXPECT_EQ(match.winner(), each.winner);
        EXPECT_EQ(match.whyItEnded(), each.why);
    }
}

} // namespace
} // namespace thistlecap::carrom
