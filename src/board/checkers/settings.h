#pragma once

#include "board/checkers/core.h"
#include "board/checkers/singleton.h"

namespace thistlecap::checkers {

inline constexpr const char* menuScene = "CheckersMain";
inline constexpr const char* playScene = "Checkersnew";

/// The stored choice of the menu: 0 is one player, and anything else is two.
inline constexpr const char* playersKey = "chekersplayers";

enum class GameMode { PlayerVsAI, PlayerVsPlayer };

/// The way that pieces are drawn. The first player picks theirs, and the side that is drawn white opens.
enum class UserColor { White, Black };

/// The look of a side, given the one that the first player picked.
constexpr UserColor lookOf(CheckerColor side, UserColor picked) {
    return (side == CheckerColor::White) == (picked == UserColor::White) ? UserColor::White
                                                                         : UserColor::Black;
}

/// The game's delays, in seconds.
class DataConfig : public Singleton<DataConfig> {
public:
    float NoAdsRewardAppearDelay = 3;
    float AIMoveTime = 1; ///< The computer's time to think.
};

} // namespace thistlecap::checkers
