#include "board/chess/rules/search.h"

#include "board/chess/rules/evaluation.h"
#include "board/chess/rules/values.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace thistlecap::chess {
namespace {

constexpr int lowestScore = std::numeric_limits<int>::min();
constexpr int highestScore = std::numeric_limits<int>::max();
constexpr std::size_t endGameBelowMoves = 10;
constexpr int mateScore = 10 * cgValueModifiers::Value_King;
constexpr int nearBestMargin = 24;

} // namespace

SearchDepths depthsForDifficulty(int level) {
    constexpr std::array<SearchDepths, difficultyLevels> levels = {{{3, 3}, {3, 4}, {4, 4}, {4, 5}}};
    return levels[std::clamp(level, 1, difficultyLevels) - 1];
}

cgEngine::cgEngine(cgBoard board, bool moveAsWhite, SearchDepths depths)
    : board_(std::move(board)), moveAsWhite_(moveAsWhite), depths_(depths),
      moves_(board_.findStrictLegalMoves(moveAsWhite)), analysed_(moves_.size() == 1 ? 1 : 0) {}

void cgEngine::analyseNextMove() {
    if (finished())
        return;
    cgSimpleMove& move = moves_[analysed_++];
    move.val = scoreFirstMove(move);
    if (finished()) {
        const int sign = moveAsWhite_ ? 1 : -1;
        std::ranges::stable_sort(
            moves_, [sign](const auto& a, const auto& b) { return sign * a.val > sign * b.val; });
    }
}

const MoveList& cgEngine::makeMove(const std::function<bool(float)>& goOn) {
    while (!finished()) {
        analyseNextMove();
        if (goOn && !goOn(progress()))
            break;
    }
    return moves_;
}

float cgEngine::progress() const {
    return finished() ? 1.0f : static_cast<float>(analysed_) / static_cast<float>(moves_.size());
}

int cgEngine::depthAfter(const cgSimpleMove& move) const {
    if (moves_.size() < endGameBelowMoves)
        return depths_.endGame;
    return move.positionalVal > cgValueModifiers::AlphaBeta_Strong_Delineation ? depths_.strong
                                                                               : depths_.weak;
}

int cgEngine::scoreFirstMove(const cgSimpleMove& move) {
    // The search cannot tell a mate now from one later, nor from a stalemate, so the laws judge these first.
    board_.move(move);
    const Standing standing = judge(board_);
    board_.revert();
    if (standing == Standing::Checkmate)
        return moveAsWhite_ ? mateScore : -mateScore;
    if (isOver(standing))
        return 0;
    // The window is never narrowed between first moves: choosing among the near-best needs exact scores.
    return alfaBeta(move, depthAfter(move), lowestScore, highestScore, !moveAsWhite_);
}

// Deeper down, mate needs no rule of its own: the mated side passes or walks into capture, and its king is
// taken.
int cgEngine::alfaBeta(const cgSimpleMove& node, int depth, int alpha, int beta, bool maximizing) {
    board_.move(node);
    int value = maximizing ? lowestScore : highestScore;
    if (depth == 0) {
        value = Evaluate(board_);
    } else {
        for (const cgSimpleMove& reply : board_.findLegalMoves(maximizing)) {
            const int score = alfaBeta(reply, depth - 1, alpha, beta, !maximizing);
            if (maximizing) {
                value = std::max(value, score);
                alpha = std::max(alpha, value);
            } else {
                value = std::min(value, score);
                beta = std::min(beta, value);
            }
            // Cutting on equal bounds too changes no first move's score, and saves most of the work in quiet
            // lines.
            if (alpha >= beta)
                break;
        }
    }
    board_.revert();
    return value;
}

int countNearBest(const MoveList& sorted) {
    const auto isNear = [&](const auto& move) {
        return std::abs(move.val - sorted.front().val) < nearBestMargin;
    };
    return static_cast<int>(std::ranges::count_if(sorted, isNear));
}

} // namespace thistlecap::chess
