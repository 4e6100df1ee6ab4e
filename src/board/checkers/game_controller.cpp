/*
 * Carries presses and the computer's picks to the rules, and each result on to the board, the side
 * display and the sounds. Both kinds of player end in `play`, so their moves are shown alike. The
 * computer's turn is noticed by a check on each frame, not started by the move before it. Until
 * `StartGame` has made the rules object, presses and frames do nothing.
 */
#include "board/checkers/game_controller.h"

#include "board/checkers/view/board_controller.h"
#include "board/checkers/view/ui_view_controller.h"
#include "engine/core/random.h"
#include "engine/store/store.h"

namespace thistlecap::checkers {

GameController::GameController(AudioController& audio)
    : Mode(store().getInt(playersKey) == 0 ? GameMode::PlayerVsAI : GameMode::PlayerVsPlayer), audio_(audio) {
}

void GameController::StartGame(std::vector<Checker> pieces) {
    // The first player is side White whatever the look. Picking black therefore gives the first
    // turn to side Black, which in a one-player game is the computer.
    const bool userOpens = CurrentUserColor == UserColor::White;
    core_.emplace(userOpens ? CheckerColor::White : CheckerColor::Black, std::move(pieces));
    UiViewController::Instance().showNewGame(Mode, CurrentUserColor);
    UiViewController::Instance().UpdateGameScore(*core_);
    BoardController::Instance().OnBoardPrepared(core_->checkers(), CurrentUserColor);
    showChoices();
}

void GameController::Restart() {
    // A computer move still waiting would otherwise be played in the new game, and the old game's
    // jingle could sound over it.
    moveRoutine_.stop();
    audio_.stopRoutines();
    UiViewController::Instance().ResetUIView();
    StartGame();
}

bool GameController::takesPresses() const {
    return core_ && !core_->GameEnd() && !BoardController::Instance().isBoardPreparing();
}

void GameController::OnCheckerClicked(int checkerId) {
    const Checker* piece = takesPresses() ? core_->checker(checkerId) : nullptr;
    if (!piece)
        return;
    const bool humanToMove = !isComputer(core_->CurrentMoveColor());
    if (humanToMove) {
        core_->FindAvailableSquares(checkerId);
        showChoices();
    }
    // A person's piece shakes when it is out of turn or nothing could be selected. During a chain
    // the jumping piece stays selected, so a press on another piece causes no shake.
    if (!isComputer(piece->Color) && !(humanToMove && core_->selected()))
        BoardController::Instance().ShakeChecker(*piece);
}

void GameController::OnSquareClicked(int squareId) {
    if (takesPresses() && !isComputer(core_->CurrentMoveColor()))
        play(squareId);
}

void GameController::MovesAction() {
    // The running routine must block a second one, as this is reached every frame. If a jump has
    // to be followed by another, the turn stays and a new routine starts, with its own wait.
    if (core_ && !core_->GameEnd() && isComputer(core_->CurrentMoveColor()) && !moveRoutine_.running())
        moveRoutine_ = run(BotMove());
}

// The computer picks any piece that can move, and then any of its targets.
Routine GameController::BotMove() {
    co_await seconds(DataConfig::Instance().AIMoveTime);
    audio_.PlayOneShotAudio(AudioType::Move);
    std::vector<int> movable;
    for (const Checker& piece : core_->checkers())
        if (!core_->targetsOf(piece).empty())
            movable.push_back(piece.Id);
    // During a chain only the jumping piece has targets, so it is the one candidate, and this call
    // leaves it selected.
    core_->FindAvailableSquares(rng().pick(movable));
    const std::vector<int> targets = core_->availableSquares();
    play(rng().pick(targets));
}

void GameController::play(int squareId) {
    // A refused square changes nothing, so the selection and its marks stay as they are.
    const std::optional<Move> move = core_->TryToMoveChecker(squareId);
    if (!move)
        return;
    BoardController& board = BoardController::Instance();
    if (move->captured) {
        board.OnRemoveChecker(*move->captured);
        audio_.PlayOneShotAudio(AudioType::Capture);
        UiViewController::Instance().UpdateGameScore(*core_);
    }
    board.OnMoveChecker(move->moved, move->captured.has_value());
    if (move->crowned) {
        board.SetSuperChecker(move->moved);
        audio_.PlayOneShotAudio(AudioType::SuperChecker);
    }
    if (core_->GameEnd()) {
        UiViewController::Instance().showEnding(*core_);
        audio_.PlayOneShotAudio(AudioType::GameOver);
    }
    // Comes last, because the move may have changed the turn, the selection and the ending that
    // this reads.
    showChoices();
}

void GameController::showChoices() const {
    const CheckerColor side = core_->CurrentMoveColor();
    BoardController& board = BoardController::Instance();
    board.UnmarkSquares();
    if (!isComputer(side))
        board.MarkSquares(*core_);
    UiViewController::Instance().ChangeCurrentTurnImage(core_->GameEnd() ? std::nullopt
                                                                         : std::optional(side));
}

} // namespace thistlecap::checkers
