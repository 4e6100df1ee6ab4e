#pragma once

#include "driver/driver.h"
#include "soccer/core/menus/scenes.h"
#include "soccer/core/scene_names.h"

#include <gtest/gtest.h>

namespace thistlecap::soccer {

/// The soccer menus, with empty scenes in place of the matches that they lead to.
class MenusTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(game.errors(), std::vector<std::string>{}); }

    /// Taps, and lets the pulse that follows run out.
    void tap(const Target& target, int times = 1) {
        for (int i = 0; i < times; ++i) {
            game.tap(target);
            game.wait(0.35f);
        }
    }

    static int stored(std::string_view key) { return store().getInt(key, -1); }

    Driver game{{.scenes = testScenes()}};

private:
    static std::vector<SceneEntry> testScenes() {
        using namespace sceneNames;
        std::vector<SceneEntry> entries = menuScenes();
        for (const char* name : {mainMenu, match, penalties, shootOut, fingerMenu, fingerSetup, fingerMatch})
            entries.push_back({name, [](Scene&) {}});
        return entries;
    }
};

} // namespace thistlecap::soccer
