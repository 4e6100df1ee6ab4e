#pragma once

#include "engine/audio/audio_source.h"
#include "soccer/core/match/game_manager.h"

namespace thistlecap::soccer {

/// The referee's whistle and the crowd, which follow a manager.
class MatchSounds : public Component {
public:
    explicit MatchSounds(GlobalGameManager& manager);

private:
    void onTurn();
    void onGoal();
    void onClose(MatchResult result);
    void blowStartWhistle();
    Routine playCrowdChants();
    void play(const Clip& clip, float volume);

    Ref<GlobalGameManager> manager_;
    Ref<AudioSource> source_;
    bool underWay_ = false;
};

} // namespace thistlecap::soccer
