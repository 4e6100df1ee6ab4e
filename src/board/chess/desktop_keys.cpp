/*
 * Polls the keyboard in each frame and passes shortcuts to the game, except while game time stands
 * still.
 */
#include "board/chess/desktop_keys.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/game_time.h"

namespace thistlecap::chess {
namespace {

/// True in the frame in which the second of the two keys goes down.
bool pressedWithControl(Key key) {
    const Input& keys = input();
    // Either key may go down first, and holding both does not fire again.
    return keys.keyHeld(key) && keys.keyHeld(Key::LeftControl) &&
           (keys.keyPressed(key) || keys.keyPressed(Key::LeftControl));
}

} // namespace

void DesktopKeys::onFrame() {
    const Input& keys = input();
    // Once set, this lasts until V is released, so letting go of Ctrl first does not turn a paste
    // into castling. It is updated before the pause check to keep track while paused.
    pasting_ = keys.keyHeld(Key::V) && (pasting_ || keys.keyHeld(Key::LeftControl));
    if (gameTime().scale == 0)
        return;

    if (pressedWithControl(Key::C))
        game_.copyGameToClipboard();
    if (pressedWithControl(Key::V))
        game_.pasteGameFromClipboard();
    if (keys.keyHeld(Key::V) && !pasting_)
        castle();
    if (keys.keyHeld(Key::U))
        game_.RevertLastMove();
    if (keys.keyHeld(Key::U) || keys.keyHeld(Key::A))
        log::info("{}", game_.board().boardToString());
}

void DesktopKeys::castle() {
    const MoveList moves = game_.board().findStrictLegalMoves(game_.board().whiteTurnToMove());
    // Takes the first castling move in the list if both sides are open. tryMove still refuses it
    // when a person is not to move.
    if (const auto found = std::ranges::find_if(moves, &cgSimpleMove::isCastling); found != moves.end())
        game_.tryMove(found->from, found->dropSquare());
}

} // namespace thistlecap::chess
