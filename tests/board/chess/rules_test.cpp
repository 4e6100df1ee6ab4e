/*
 * Checks the chess rules on bare boards: which moves are found, what taking them back restores,
 * and how judge() rates a position. Positions come from diagrams, and after() plays a text on from
 * them. Two move lists are at work: findStrictLegalMoves() leaves out moves that expose the king,
 * while findLegalMoves() can include them. The tests that count lines or look for lawful moves use
 * the strict one.
 */
#include "board/chess/rules/evaluation.h"
#include "board/chess/rules/placements.h"
#include "positions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace thistlecap::chess {
namespace {

// Counts the move sequences of exactly this many plies. The depth must be at least 1, and at the
// last ply the size of the list is enough, with no move made. From the opening, depth 2 gives 20 *
// 20 = 400. Each move is reverted before the next, so the board comes back as it was.
long countLines(cgBoard& board, int depth) {
    const MoveList moves = board.findStrictLegalMoves(board.whiteTurnToMove());
    if (depth == 1)
        return std::ssize(moves);
    long lines = 0;
    for (const cgSimpleMove& move : moves) {
        board.move(move);
        lines += countLines(board, depth - 1);
        board.revert();
    }
    return lines;
}

bool offers(const cgBoard& board, const MoveList& moves, std::string_view name) {
    return std::ranges::any_of(moves, [&](const cgSimpleMove& move) { return nameOf(board, move) == name; });
}

TEST(ChessRules, CountsTheKnownNumberOfLinesAndTakesThemAllBack) {
    struct Case {
        cgBoard board;
        int depth;
        long lines;
    };
    // The last total counts a promotion once, not once for each of four pieces. The usual 4085603
    // includes 15172 such lines, and leaving out three quarters of them, 11379, gives 4074224.
    Case cases[] = {{cgBoard(), 5, 4865609},
                    {position("8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8"), 5, 674624},
                    {busyMiddlegame(), 3, 97862},
                    {busyMiddlegame(), 4, 4074224}};
    for (auto& [board, depth, lines] : cases) {
        const cgBoard before = board;
        EXPECT_EQ(countLines(board, depth), lines) << before.boardToString();
        EXPECT_EQ(board.squares(), before.squares());
        EXPECT_EQ(Evaluate(board), Evaluate(before));
    }
}

TEST(ChessRules, FollowsTheLawsInTheAwkwardCases) {
    struct Case {
        const char* why;
        const char* diagram;
        const char* played;
        const char* move;
        bool lawful;
    };
    // h3 is a waiting move that lets Black answer c5, the double step en passant needs. In the
    // second case the capture clears both pawns from the fifth rank and opens the line from h5 to
    // a5. An attack on b1 does not matter, because the king crosses d1 and stops on c1. The
    // substitute rook is the one from h7, which retakes on h1.
    const Case cases[] = {
        {"a pinned piece still guards", "4k3/4n3/8/8/2K5/8/8/4R3", "", "c4d5", false},
        {"en passant bares the king", "7k/2p5/8/KP5r/8/8/7P/8", "h3 c5", "b5c6", false},
        {"en passant takes a checking pawn", "7k/2p5/8/1P6/1K6/8/7P/8", "h3 c5", "b5c6", true},
        {"castling across a pawn's attack", "4k3/8/8/8/8/8/4p3/4K2R", "", "e1g1", false},
        {"castling with only b1 attacked", "1r2k3/8/8/8/8/8/8/R3K3", "", "e1c1", true},
        {"castling with a substitute rook", "4k3/7R/2b5/8/8/8/P7/4K2R", "a3 Bxh1 Rxh1 Kd8", "e1g1", false},
        {"castling with a rook that came back", "4k3/8/8/8/8/8/8/4K2R", "Rh2 Kd8 Rh1 Ke8", "e1g1", false}};
    for (const auto& [why, diagram, played, move, lawful] : cases) {
        const cgBoard board = after(played, position(diagram, true));
        ASSERT_TRUE(board.whiteTurnToMove()) << why;
        EXPECT_EQ(offers(board, board.findStrictLegalMoves(true), move), lawful) << why;
    }
}

TEST(ChessRules, CastlingRightsStayLostHoweverLongTheKingWanders) {
    cgNotation game(position("4k3/8/8/8/8/8/8/4K2R", true));
    // Each lap ends on the squares it began with. After 128 laps each king has moved 256 times,
    // where an eight-bit count would be back at zero.
    for (int lap = 0; lap < 128; ++lap) {
        for (const char* move : {"Kd1", "Kd8", "Ke1", "Ke8"})
            ASSERT_TRUE(game.AddMove(move, NotationType::Algebraic));
    }
    EXPECT_FALSE(game.AddMove("O-O", NotationType::Algebraic));
}

TEST(ChessRules, TheFastListLetsKingsBeTakenAndPassesWhenStuck) {
    const cgBoard nearPawn = position("4k3/8/8/8/8/4p3/8/4K3");
    EXPECT_TRUE(offers(nearPawn, nearPawn.findLegalMoves(true), "e1d2"));
    EXPECT_FALSE(offers(nearPawn, nearPawn.findStrictLegalMoves(true), "e1d2"));

    cgBoard mated = after("f3 e5 g4 Qh4");
    // White is mated, and the fast list holds a single null move. Making it leaves the turn with
    // White, so Black's capture of the king is looked up by asking for Black's moves outright.
    const MoveList passes = mated.findLegalMoves(true);
    ASSERT_EQ(passes.size(), 1u);
    ASSERT_TRUE(passes[0].isNull());
    mated.move(passes[0]);
    EXPECT_TRUE(mated.whiteTurnToMove());
    EXPECT_TRUE(offers(mated, mated.findLegalMoves(false), "h4e1"));
}

TEST(ChessRules, JudgesWhereAGameStands) {
    // A single bishop or knight on the whole board is too little to mate with, but one on each
    // side, or a lone pawn, lets play go on.
    const std::pair<const char*, Standing> cases[] = {
        {"4k3/4r3/8/8/8/8/8/4K3", Standing::Check},
        {"4k3/4n3/8/3K4/8/8/8/4R3", Standing::Check}, // by a pinned knight
        {"4k3/8/8/8/8/8/5PPP/r5K1", Standing::Checkmate},
        {"4k3/8/8/8/8/8/5q2/7K", Standing::Stalemate},
        {"4k3/8/8/8/8/8/8/4K3", Standing::NoMatingMaterial},
        {"4k3/8/8/b7/8/8/8/4K3", Standing::NoMatingMaterial}, // even in check
        {"4k3/8/8/8/8/8/8/4KN2", Standing::NoMatingMaterial},
        {"4kn2/8/8/8/8/8/8/4KB2", Standing::Playing},
        {"4k3/p7/8/8/8/8/8/4K3", Standing::Playing}};
    for (const auto& [diagram, standing] : cases)
        EXPECT_EQ(judge(position(diagram)), standing) << diagram;
}

TEST(ChessRules, DrawsAtTheThirdRepetition) {
    const std::string knightsOut = "Nf3 Nf6 Ng1 Ng8 ";
    EXPECT_EQ(judge(after(knightsOut)), Standing::Playing);
    EXPECT_EQ(judge(after(knightsOut + knightsOut)), Standing::Repetition);
    // The same squares after a castling has been lost are another position.
    const std::string rooksOut = "Rh2 Kd8 Rh1 Ke8 ";
    const cgBoard rooks = position("r3k3/8/8/8/8/8/8/4K2R", true);
    // The start, with its castlings intact, does not count. The first lap makes the first
    // occurrence, the second lap the second, and the third lap the draw.
    EXPECT_EQ(after(rooksOut + rooksOut, rooks).recurrence().occurrences, 2);
    EXPECT_EQ(judge(after(rooksOut + rooksOut + rooksOut, rooks)), Standing::Repetition);
}

TEST(ChessRules, DrawsAfterFiftyMovesWithoutACaptureOrAPawnMove) {
    cgBoard board = after("e4 e5 d4 d5");
    EXPECT_EQ(board.recurrence().quietPlies, 0);
    // Each side walks its pieces about, never twice into the same position.
    const auto walk = [&board] {
        for (const cgSimpleMove& move : board.findStrictLegalMoves(board.whiteTurnToMove())) {
            if (kindOf(board.squares()[move.from]) == pawn || board.squares()[move.to] != noPiece)
                continue;
            board.move(move);
            // The quietPlies condition accepts the final ply, which ends the game and so fails the
            // first condition. A move that meets neither is taken back before the next is tried.
            if ((board.recurrence().occurrences == 1 && !isOver(judge(board))) ||
                board.recurrence().quietPlies == drawnQuietPlies)
                return true;
            board.revert();
        }
        return false;
    };
    for (int ply = 0; ply < drawnQuietPlies; ++ply) {
        ASSERT_FALSE(isOver(judge(board))) << board.boardToString();
        ASSERT_TRUE(walk()) << board.boardToString();
    }
    EXPECT_EQ(board.recurrence().quietPlies, drawnQuietPlies);
    EXPECT_EQ(judge(board), Standing::FiftyMoves);
}

TEST(ChessRules, PlacesArmiesOnOtherBoardsAndCastlesThere) {
    EXPECT_EQ(generatePlacements(8, 8), position("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR").squares());
    const Placements wide = generatePlacements(10, 8);
    // Ten files leave one empty at either edge. The numbers run from rook 2 to king 6, with 0 for
    // no piece.
    EXPECT_EQ(Placements(wide.end() - 10, wide.end()), (Placements{0, 2, 3, 4, 5, 6, 4, 3, 2, 0}));

    // Here the rook lands on the square that the king leaves.
    Placements narrow(6 * 4, noPiece);
    // An index is row * 6 + column, so 21 is the fourth square of the last row and 23 its corner.
    // Castling takes the king to 22 and the rook to 21.
    narrow[0] = -king;
    narrow[21] = king;
    narrow[23] = rook;
    cgBoard board = after("O-O", cgBoard(narrow, 6, 4));
    EXPECT_EQ(Placements(board.squares().end() - 3, board.squares().end()),
              (Placements{rook, king, noPiece}));
    EXPECT_EQ(board.revertToStart().squares(), narrow);
}

} // namespace
} // namespace thistlecap::chess
