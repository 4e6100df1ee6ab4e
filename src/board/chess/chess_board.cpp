/*
 * Drives a game as a loop. A move from a person enters through tryMove and one from the computer
 * through engineCallback; both go to makeMove, which updates board and view and hands over to
 * nextTurn. That judges the position, then ends the game, waits for a person or asks the computer.
 * Restart, takeback and paste join the same path through setBoardTo, and pending_ holds whatever
 * is due after a delay.
 */
#include "board/chess/chess_board.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/services.h"
#include "ui/sound.h"
#include "ui/theme.h"

namespace thistlecap::chess {
namespace {

constexpr float resultDelay = 3;
/// Lets the last piece come to rest, so that the eye can follow the answer.
constexpr float enginePause = 0.45f;
// Counts the moves of both sides, so ten means five by each.
constexpr std::size_t variedOpeningMoves = 10;

constexpr Color recentMoveColor = ui::yellow.top;
constexpr Color suggestionColor{0, 0.5f, 0, 1};

constexpr float effectVolume = 0.6f;
constexpr const char* moveSound = "common/place";
constexpr const char* captureSound = "common/capture";
constexpr const char* checkSound = "chess/check";
constexpr const char* hintSound = "common/sparkle";
constexpr const char* winSound = "common/win";
constexpr const char* loseSound = "common/lose";

} // namespace

cgChessBoardScript::cgChessBoardScript(Table& table, Computer& computer, cgBoard board)
    : table_(table), computer_(computer), board_(std::move(board)) {}

bool cgChessBoardScript::playerCanMove() const {
    return started_ && !isOver(standing_) && isHuman(Mode, board_.whiteTurnToMove());
}

void cgChessBoardScript::onStart() {
    if (!started_)
        starting();
}

void cgChessBoardScript::starting() {
    // Must come before setBoardTo: nextTurn asks playerCanMove, which is false until this is set,
    // and would have the computer play a person's turn.
    started_ = true;
    table_.setLook(displayAs3d);
    setBoardTo(board_);
}

void cgChessBoardScript::setBoardTo(cgBoard board) {
    board_ = std::move(board);
    view().placePieces(board_, displayAs3d);
    nextTurn();
}

bool cgChessBoardScript::tryMove(Square from, Square drop) {
    const auto move = playerCanMove() ? board_.verifyLegality(from, drop) : std::nullopt;
    if (move)
        makeMove(*move);
    return move.has_value();
}

void cgChessBoardScript::makeMove(const cgSimpleMove& move) {
    board_.move(move);
    // Read back from the history because the board works on its own copy, and capturedType is
    // filled in there.
    const cgSimpleMove& made = board_.moves().back();
    ui::playEffect(made.capturedType == noPiece ? moveSound : captureSound, effectVolume);
    view().clearSquares();
    view().showMove(made);
    if (highlightLastMove)
        view().squares[made.to]->highlightTemporarily(recentMoveColor);
    nextTurn();
}

// Every change of position ends here, so nothing that was meant for the old one can reach the new.
void cgChessBoardScript::nextTurn() {
    // Both are needed: cancel ends a search that is still running, while stop drops an answer
    // already received that is waiting out enginePause, or a result not yet announced.
    computer_.cancel();
    pending_.stop();
    // Has to be settled before playerCanMove is asked below, since that reads it.
    standing_ = judge(board_);
    const bool inCheck = standing_ == Standing::Check || standing_ == Standing::Checkmate;
    table_.markCheck(inCheck ? board_.kingSquare(board_.whiteTurnToMove()) : std::nullopt);
    if (standing_ == Standing::Check)
        ui::playEffect(checkSound, effectVolume);

    if (isOver(standing_))
        gameOver();
    else if (!playerCanMove())
        computer_.MakeEngineMove(board_, [this](const MoveList& sorted) { engineCallback(sorted); });
    // Comes last, so that listeners find the new standing and a search already requested.
    changed();
}

void cgChessBoardScript::engineCallback(const MoveList& sorted) {
    const bool varies = randomizeEarlyEngineMoves && board_.moves().size() < variedOpeningMoves;
    // With nine moves made the choice still falls among the near-best; with ten it is sorted[0],
    // the best. The list has at least one entry, as the computer gives no answer without a move.
    const cgSimpleMove chosen = sorted[varies ? rng().below(countNearBest(sorted)) : 0];
    pending_ = after(enginePause, [this, chosen] { makeMove(chosen); });
}

void cgChessBoardScript::gameOver() {
    const bool mate = standing_ == Standing::Checkmate;
    // The side to move is the one that is mated, so the winner is the other.
    const bool whiteMovedLast = !board_.whiteTurnToMove();
    Result kazanamasayisi = Result::Draw;
    if (mate && whiteMovedLast)
        kazanamasayisi = Result::WhiteWins;
    else if (mate)
        kazanamasayisi = Mode == BoardMode::PlayerVsEngine ? Result::ComputerWins : Result::BlackWins;

    // The winning sound needs a mate given by a person; a draw or a mate by the computer plays the
    // other.
    ui::playEffect(mate && isHuman(Mode, whiteMovedLast) ? winSound : loseSound, ui::jingleVolume);
    pending_ = after(resultDelay, [this, kazanamasayisi] { decided(kazanamasayisi); });
}

void cgChessBoardScript::ResetBoard() {
    setBoardTo(cgBoard(board_).revertToStart());
}

void cgChessBoardScript::RevertLastMove() {
    cgBoard earlier = board_;
    earlier.revert();
    const bool whiteToMove = earlier.whiteTurnToMove();
    // If taking back one move leaves the computer to play, it would simply move again, so the
    // person's move goes too. While the computer is still thinking, one step is enough.
    if (!isHuman(Mode, whiteToMove) && isHuman(Mode, !whiteToMove))
        earlier.revert();
    setBoardTo(std::move(earlier));
}

void cgChessBoardScript::SuggestMove() {
    if (!playerCanMove())
        return;
    // Shares the one Computer with the game's own moves, so a move made meanwhile cancels the hint
    // through nextTurn.
    computer_.MakeEngineMove(board_, [this](const MoveList& sorted) {
        for (Square square : {sorted.front().from, sorted.front().dropSquare()})
            view().squares[square]->highlightTemporarily(suggestionColor);
        ui::playEffect(hintSound, effectVolume);
    });
}

void cgChessBoardScript::copyGameToClipboard() const {
    services().setClipboard(cgNotation(board_).writeFullNotation(NotationType::Algebraic, FormatType::None));
}

bool cgChessBoardScript::pasteGameFromClipboard() {
    cgNotation pasted(board_);
    pasted.Read(services().clipboard());
    log::debug("Pasted game from clipboard: {} moves", pasted.moves().size());
    // Returns before anything is replaced, so an unreadable text leaves the current game running.
    if (pasted.moves().empty())
        return false;
    // The pasted moves are replayed from this game's own first position, whatever its size or
    // setup.
    cgBoard replayed = board_;
    replayed.revertToStart().LoadGame(pasted.moves());
    setBoardTo(std::move(replayed));
    return true;
}

} // namespace thistlecap::chess
