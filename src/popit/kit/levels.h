#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/widgets/button.h"

namespace thistlecap::ZQ {

inline constexpr const char* openLevelsKey = "lockedlevel";

/// A grid of levels, of which the first so many are open.
class LevelSystem : public Component {
public:
    struct Level {
        Ref<Button> button;
        Ref<Sprite> image;
        Picture locked;
        Picture unlocked;
    };

    LevelSystem(std::vector<Level> buttonList, Object& lockedPanel, Clip lockedSound = "common/denied");

    /// The stored number of open levels; at least 1.
    static int lockedLevel();
    /// Loads the scene "level_1", "level_2" and so on.
    void unlockedEvent(int level);
    /// Plays the sound of a locked level.
    void lockedEvent() { source_.playOneShot(lockedSound_); }
    void adsPanelClose() { lockedPanel_.hide(); }

private:
    void onStart() override;

    std::vector<Level> buttonList_;
    Object& lockedPanel_;
    Clip lockedSound_;
    AudioSource& source_;
};

} // namespace thistlecap::ZQ
