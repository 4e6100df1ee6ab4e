#pragma once

#include "engine/audio/clip.h"
#include "ui/theme.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace thistlecap::ui {

/// How a game ended, as the result panel tells it. Start from one of the makers and change what differs.
struct Outcome {
    /// One line of the table.
    struct Row {
        Tint tint;
        std::string value; ///< Shown at its end: a score, or a place.
        float share = 0;   ///< The length of its bar, 0..1.
        std::string name;  ///< If set, it stands in place of the bar.
        Picture badge;     ///< If set, it stands in place of the puck.
    };

    std::string title;
    Tint tint = thistle;
    bool celebrate = false; ///< Confetti; and, if there are no rows, a crown.
    Clip sound;             ///< Played as the panel opens; {} if the game has played its own.
    std::string detail;     ///< Why it ended: below the rows, and beside every repeated title.
    std::string caption;    ///< What the rows count: a heading just above them.
    std::vector<Row> rows;

    /// What players 1, 2 and so on are called, where a game gives them names; otherwise they go by their
    /// colours. Each row then shows its player's name.
    using Names = std::vector<std::string>;

    /// What a game's scores count, for the lines that name them.
    struct Count {
        std::string one;     ///< After 1, as "hole".
        std::string many;    ///< After any other number, as "holes".
        std::string caption; ///< The heading of the rows, as "Holes sunk".

        /// "1 hole", "2 holes".
        std::string of(int number) const;
        /// "First to 5 holes".
        std::string firstTo(int target) const { return "First to " + of(target); }
    };

    // `scores` are those of players 1, 2 and so on, and may be left out.

    /// "Blue wins!", with the winner's row first.
    static Outcome win(int player, const std::vector<int>& scores = {}, const Names& names = {});
    static Outcome draw(const std::vector<int>& scores = {}, const Names& names = {});
    /// A win for the one with strictly the highest score, and otherwise a draw that says who tied: "Red and
    /// Blue tie on 2 holes". Either way the rows are headed by the count's caption.
    static Outcome highestWins(const std::vector<int>& scores, const Count& count = {},
                               const Names& names = {});
    /// The same, where the clock ended the game: "Time ran out: most holes", or "Time ran out: Red and Blue
    /// tie on 2 holes".
    static Outcome highestWhenTimeRanOut(const std::vector<int>& scores, const Count& count,
                                         const Names& names = {});
    /// A win that says why, with its rows headed by the count's caption.
    static Outcome winBecause(int player, const std::vector<int>& scores, const Count& count,
                              std::string_view why, const Names& names = {});
    /// As highestWins, where a win also says why: `why` is told the winner.
    static Outcome highestWinsBecause(const std::vector<int>& scores, const Count& count,
                                      const std::function<std::string(int winner)>& why,
                                      const Names& names = {});
    /// The same, saying "Red closed the most boxes.", for `done` "closed".
    static Outcome mostWins(const std::vector<int>& scores, const Count& count, std::string_view done,
                            const Names& names = {});
    /// "You win!" or "You lose", for one player against the clock or the computer.
    static Outcome solo(bool won, std::string detail = {}, const std::vector<int>& scores = {},
                        const Names& names = {});
    /// A lone player's loss on the clock, with how far they got: "Time ran out: 3 of 24 bubbles popped".
    static Outcome timeRanOut(int done, int goal, std::string_view things);

    /// Rows of what each player has left, where the fewest win: `first`'s row, if given, and then the
    /// fewest first. They name their players, as a bar would show the counts the wrong way round.
    static std::vector<Row> fewestFirst(const std::vector<int>& counts, int first = 0,
                                        const Names& names = {});

    /// The same, with no sound.
    Outcome silent() const;
};

} // namespace thistlecap::ui
