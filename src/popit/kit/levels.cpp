/*
 * Wires a list of level buttons at start: each one's number, counted from 1, is compared with the
 * stored count to choose its picture and what its click does.
 */
#include "popit/kit/levels.h"

#include "engine/scene/scenes.h"
#include "engine/store/store.h"

namespace thistlecap::ZQ {

LevelSystem::LevelSystem(std::vector<Level> buttonList, Object& lockedPanel, Clip lockedSound)
    : buttonList_(std::move(buttonList)), lockedPanel_(lockedPanel), lockedSound_(std::move(lockedSound)),
      source_(object().add<AudioSource>()) {}

int LevelSystem::lockedLevel() {
    return std::max(store().getInt(openLevelsKey), 1);
}

void LevelSystem::unlockedEvent(int level) {
    scenes().load("level_" + std::to_string(level));
}

void LevelSystem::onStart() {
    lockedPanel_.hide();
    int number = 0;
    for (const Level& level : buttonList_) {
        // With 3 stored, levels 1 to 3 are open and 4 is locked. The click keeps this result, so a
        // later change of the store does not reach buttons already wired.
        const bool open = ++number <= lockedLevel();
        level.image->picture = open ? level.unlocked : level.locked;
        level.button->clicked.clear();
        level.button->clicked.add(*this,
                                  [this, open, number] { open ? unlockedEvent(number) : lockedEvent(); });
    }
}

} // namespace thistlecap::ZQ
