#pragma once

#include "board/chess/rules/search.h"
#include "engine/platform/worker.h"

namespace thistlecap::chess {

/// Runs the computer's searches without holding up a frame. Only the latest request is ever answered.
class Computer : public Component {
public:
    /// Hears the moves of the side to move, best first.
    using Answer = std::function<void(const MoveList&)>;

    Computer();

    SearchDepths depths;
    bool useMultiThreading = true; ///< If false, it scores one move in each frame, on the main thread.

    /// Starts a search for the side to move, in place of any that is running. With no move, nothing answers.
    void MakeEngineMove(const cgBoard& board, Answer answer);
    /// Drops the running search.
    void cancel();
    /// How far the latest search has come, 0 to 1.
    float progress() const { return progress_; }

private:
    Routine makeMoveMono(cgEngine engine, Answer answer);

    Worker& worker_;
    float progress_ = 0;
};

} // namespace thistlecap::chess
