#pragma once

namespace thistlecap::chess {

/// Who plays White, and who plays Black.
enum class BoardMode { PlayerVsPlayer = 1, PlayerVsEngine, EngineVsPlayer, EngineVsEngine };

/// Whether a person plays that side.
constexpr bool isHuman(BoardMode mode, bool white) {
    return mode == BoardMode::PlayerVsPlayer ||
           mode == (white ? BoardMode::PlayerVsEngine : BoardMode::EngineVsPlayer);
}

/// The angle that turns a text to whoever sits at the far end of the board: a second person faces the first.
constexpr float farFacing(BoardMode mode) {
    return mode == BoardMode::PlayerVsPlayer ? 180 : 0;
}

/// The mode in which people play those sides.
constexpr BoardMode modeFor(bool humanAsWhite, bool humanAsBlack) {
    if (humanAsWhite)
        return humanAsBlack ? BoardMode::PlayerVsPlayer : BoardMode::PlayerVsEngine;
    return humanAsBlack ? BoardMode::EngineVsPlayer : BoardMode::EngineVsEngine;
}

/// "You" and "Computer" where that tells the sides apart, and otherwise their colours.
constexpr const char* playerName(BoardMode mode, bool white) {
    if (isHuman(mode, white) == isHuman(mode, !white))
        return white ? "White" : "Black";
    return isHuman(mode, white) ? "You" : "Computer";
}

} // namespace thistlecap::chess
