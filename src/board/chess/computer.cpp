/*
 * Each request cancels the one before, then searches either on the worker or as a routine on the
 * main thread.
 */
#include "board/chess/computer.h"

#include "engine/scene/object.h"

namespace thistlecap::chess {

Computer::Computer() : worker_(object().add<Worker>()) {}

void Computer::MakeEngineMove(const cgBoard& board, Answer answer) {
    cancel();
    cgEngine engine(board, board.whiteTurnToMove(), depths);
    if (engine.moves().empty())
        return;
    if (!useMultiThreading) {
        run(makeMoveMono(std::move(engine), std::move(answer)));
        return;
    }
    auto search = [engine = std::move(engine)](Progress& line) mutable {
        // The value returned to the engine says whether to go on, which is how a cancel reaches a
        // search in progress.
        return engine.makeMove([&line](float progress) {
            line.report(progress);
            return !line.isCancelled();
        });
    };
    worker_.run(std::move(search), std::move(answer), [this](float progress) { progress_ = progress; });
}

void Computer::cancel() {
    // Stops both kinds, since useMultiThreading may have changed after the search began.
    worker_.cancel();
    stopRoutines();
    progress_ = 0;
}

// Takes its arguments by value, because they must live on in the routine across frames.
Routine Computer::makeMoveMono(cgEngine engine, Answer answer) {
    do {
        // Waiting first means that the answer cannot arrive while MakeEngineMove is still running.
        co_await nextFrame();
        engine.analyseNextMove();
        progress_ = engine.progress();
    } while (!engine.finished());
    answer(engine.moves());
}

} // namespace thistlecap::chess
