/*
 * Drives a game from the first tap to the result panel. A tap places a mark, books any lines it
 * made, and against the computer triggers a reply, either at once or after a pause. Whose turn it
 * is comes from the board itself, so the display is refreshed after each move. Once over_ is set,
 * taps are ignored and the result is built from the scores and the winning line.
 */
#include "puzzle/tictactoe/manager.h"

#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::tictactoe {
namespace {

constexpr float computerPause = 1;
constexpr float resultDelay = 1;

// Index of a side in both scores_ and the chips, which must keep the same order.
int sideOf(char mark) {
    return mark == 'X' ? 0 : 1;
}

/// Where a line lies on the small board, in words; on the larger ones, nothing.
std::string whereIs(const ScoredLine& line, int size) {
    if (size != 3)
        return {};
    const int first = line.cells.front();
    const int last = line.cells.back();
    // Cells 0 and 2 share row 0, which gives "across the top"; 2 and 8 share column 2, "down the
    // right"; 2 and 6 share neither, so they lie on a diagonal.
    if (first / size == last / size)
        return std::array{" across the top", " across the middle", " across the bottom"}[first / size];
    if (first % size == last % size)
        return std::array{" down the left", " down the middle", " down the right"}[first % size];
    return " diagonally";
}

} // namespace

GameManagers1::GameManagers1(GameInfo info, Parts parts)
    : info_(info), parts_(std::move(parts)), board_(info.size) {
    parts_.view.tapped.add(*this, [this](int cell) { OnClick(cell); });
    showTurn();
}

void GameManagers1::OnClick(int cell) {
    // While the computer's delayed move is pending, a tap would place its mark for it.
    if (over_ || waitingAI_)
        return;
    AssignMarkOnSlot(cell);
    bool won = bookLines();
    if (!won && info_.AI) {
        RunAI();
        won = bookLines();
    }
    if (won || board_.freeCells() == 0)
        ShowResults();
    // The mark has already changed hands here, so the sound below is "common/knock" after X's move
    // and "common/place" after O's.
    showTurn();
    ui::playEffect(board_.currentMark() == 'X' ? "common/place" : "common/knock", 0.5f);
}

void GameManagers1::AssignMarkOnSlot(int cell) {
    // The view comes first, because place() changes the number of free cells and with it
    // currentMark().
    parts_.view.showMark(cell, board_.currentMark());
    board_.place(cell);
}

bool GameManagers1::bookLines() {
    const std::vector<ScoredLine> lines = board_.CheckWin(info_.WinOnFirstMatch);
    for (const ScoredLine& line : lines) {
        const int side = sideOf(line.mark);
        parts_.chips[side]->set(++scores_[side]);
        parts_.view.showLine(line);
        ui::playEffect("common/point");
    }
    // Returns true only where the first line wins; on the other boards the game goes on until the
    // cells run out.
    if (lines.empty() || !info_.WinOnFirstMatch)
        return false;
    winningLine_ = lines.front();
    return true;
}

// The computer completes a line of its own at once, and never blocks.
void GameManagers1::RunAI() {
    if (const std::optional<int> cell = board_.winningCell('O'))
        return AssignMarkOnSlot(*cell);
    // OnClick goes on after this and may end the game on a full board. playAtRandom still runs
    // later, but its call to ShowResults then has no effect.
    waitingAI_ = true;
    after(computerPause, [this] { playAtRandom(); });
}

void GameManagers1::playAtRandom() {
    if (board_.freeCells() <= 1) // It never takes the last cell for nothing.
        return ShowResults();
    // No lines need booking after this move: RunAI found no cell that completes a line for O, and
    // taps were blocked since. With at least two cells free, randomCell has a value.
    AssignMarkOnSlot(*board_.randomCell(rng()));
    ui::playEffect("common/place");
    waitingAI_ = false;
    showTurn();
}

void GameManagers1::showTurn() {
    const char mark = board_.currentMark();
    parts_.round_mark.picture = pictureOf(mark);
    if (over_) // The plate that holds the mark.
        parts_.round_mark.object().parent()->hide();
    for (const char each : {'X', 'O'})
        parts_.chips[sideOf(each)]->setMyTurn(!over_ && each == mark);
}

void GameManagers1::ShowResults() {
    // Makes the end happen once, so the panel is not shown twice.
    if (std::exchange(over_, true))
        return;
    showTurn();
    after(resultDelay, [this] { parts_.result.show(outcome()); });
}

std::string GameManagers1::howItEnded() const {
    // Against the computer, X is the person playing and O is the computer.
    const auto who = [this](char mark) -> std::string {
        return !info_.AI ? std::string(1, mark) : mark == 'X' ? "You" : "The computer";
    };
    if (winningLine_)
        return who(winningLine_->mark) + " made three in a row" + whereIs(*winningLine_, board_.size()) + ".";
    // The computer leaves the last cell of the largest board.
    const char* ending = board_.freeCells() == 0 ? "the board is full" : "only one cell is left";
    if (info_.WinOnFirstMatch)
        return fmt::format("No three in a row, and {}.", ending);
    if (scores_[0] != scores_[1])
        return fmt::format("{} made more lines, and {}.", who(scores_[0] > scores_[1] ? 'X' : 'O'), ending);
    if (scores_[0] == 0)
        return fmt::format("No one made a line, and {}.", ending);
    return fmt::format("{} line{} each, and {}.", scores_[0], scores_[0] == 1 ? "" : "s", ending);
}

ui::Outcome GameManagers1::outcome() const {
    const char winner = scores_[0] > scores_[1] ? 'X' : 'O';
    ui::Outcome result = ui::Outcome::draw();
    // With two players either winner counts as a win; against the computer, only X does.
    if (scores_[0] != scores_[1])
        result = ui::Outcome::solo(winner == 'X' || !info_.AI);
    if (scores_[0] != scores_[1] && !info_.AI) {
        result.title = std::string(1, winner) + " wins!";
        result.tint = tintOf(winner);
    }
    result.detail = howItEnded();
    if (!info_.WinOnFirstMatch) // The winner's row first; in a draw, X's.
        for (const char mark : scores_[1] > scores_[0] ? std::array{'O', 'X'} : std::array{'X', 'O'}) {
            const int score = scores_[sideOf(mark)];
            result.rows.push_back({.tint = tintOf(mark),
                                   .value = std::to_string(score),
                                   .share = static_cast<float>(score) /
                                            static_cast<float>(std::max({scores_[0], scores_[1], 1})),
                                   .badge = pictureOf(mark)});
        }
    return result;
}

} // namespace thistlecap::tictactoe
