/*
 * Checks game texts in both directions: moves are played on a cgBoard and written out, and texts
 * are read through after() and compared as squares or as text again. textOf() writes the moves
 * that were understood, without a header and with a space after each, which is why the expected
 * strings end in one.
 */
#include "positions.h"

#include <gtest/gtest.h>

#include <random>

namespace thistlecap::chess {
namespace {

std::string textOf(const cgBoard& board) {
    return cgNotation(board).writeFullNotation(NotationType::Algebraic, FormatType::None);
}

TEST(ChessNotation, WritesEveryKindOfMove) {
    const std::string game =
        "1. e4 Nf6 2. e5 d5 3. exd6 Nbd7 4. dxc7 e6 5. cxd8=Q Kxd8 6. Nf3 Be7 7. Be2 a6 8. O-O ";
    EXPECT_EQ(textOf(after(game)), game);
    // Queens on different files are told apart by file, and queens on one file by rank. In the
    // last diagram a4 shares its rank with g4 and its file with a1, so it needs both.
    const std::pair<const char*, const char*> rivals[] = {{"8/6k1/8/8/Q7/8/4K3/7Q", "1. Qha1 "},
                                                          {"8/7k/8/8/3Q4/8/4K3/3Q4", "1. Q4a1 "},
                                                          {"8/7k/8/8/Q5Q1/8/7K/Q7", "1. Qa4d1 "}};
    for (const auto& [diagram, text] : rivals)
        EXPECT_EQ(textOf(after(text, position(diagram))), text);

    const cgNotation opening(after("e4 e5 Nf3"));
    EXPECT_EQ(opening.writeFullNotation(NotationType::Coordinate, FormatType::None), "e2-e4 e7-e5 g1-f3 ");
    EXPECT_EQ(opening.getLogFriendlyNotation(), " 1. e4 e5\n 2. Nf3");
    EXPECT_EQ(opening.getLogFriendlyNotation(NotationType::Coordinate), "e2-e4 | e7-e5\ng1-f3");
}

TEST(ChessNotation, RandomGamesSurviveBeingWrittenAndRead) {
    // The fixed seed repeats the same games in each run. A game that ends early idles through its
    // remaining plies.
    std::mt19937 dice(7);
    for (int game = 0; game < 20; ++game) {
        cgBoard board;
        for (int ply = 0; ply < 240; ++ply) {
            const MoveList moves = board.findStrictLegalMoves(board.whiteTurnToMove());
            if (!moves.empty())
                board.move(moves[dice() % moves.size()]);
        }
        for (NotationType type : {NotationType::Algebraic, NotationType::Coordinate}) {
            const std::string text =
                cgNotation(board).writeFullNotation(type, FormatType::PGN, "1 May 2026 10.30");
            EXPECT_EQ(after(text).squares(), board.squares()) << text;
        }
    }
}

TEST(ChessNotation, ReadsPastRemarksAndStopsAtTheFirstBadMove) {
    // Ke3 and d5 cannot be played, Nd2 fits the knights on b1 and f3 alike, and a6 ignores the
    // check from h5. Reading stops there, so later moves are dropped even where they could be
    // played.
    const std::pair<const char*, const char*> cases[] = {
        {"[Event \"x y\"]\n1.e4! {the best} e5\n2. Qh5?! Nc6 3. Qxf7+", "1. e4 e5 2. Qh5 Nc6 3. Qxf7 "},
        {"1. e4 e5 2. Ke3 Nc6 3. Nf3", "1. e4 e5 "},
        {"1. e4 d5 2. d5 Nf6", "1. e4 d5 "},
        {"1. e4 banana e5", "1. e4 "},
        {"1. Nf3 a6 2. d3 a5 3. Nd2 a4", "1. Nf3 a6 2. d3 a5 "},
        {"1. e4 f6 2. Qh5 a6", "1. e4 f6 2. Qh5 "},
        {"1. e4 {never closed e5", "1. e4 "},
        {"N + \xff\xfe", ""}};
    for (const auto& [text, understood] : cases)
        EXPECT_EQ(textOf(after(text)), understood) << text;
}

} // namespace
} // namespace thistlecap::chess
