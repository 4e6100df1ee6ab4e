#pragma once

#include "driver/driver.h"
#include "driver/screen.h"
#include "engine/physics/body.h"
#include "engine/render/label.h"
#include "engine/scene/game_time.h"
#include "target/common/scoreboard.h"
#include "target/common/shooters.h"

#include <gtest/gtest.h>

namespace thistlecap::target {

/// Plays a target game by touches.
class TargetGame : public testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(game.errors().empty()); }

    /// The piece that may be played now, if any.
    Shooter* ready() const {
        for (Shooter* shooter : scene().findAll<Shooter>())
            if (shooter->selectionCircle->shown())
                return shooter;
        return nullptr;
    }
    bool over() const { return scene().find<ui::ResultPanel>() != nullptr; }
    /// Waits for a turn or the result, and tells whether it is a turn.
    bool nextTurn() {
        game.frames(2);
        return game.waitUntil([this] { return ready() || over(); }, 20) && !over();
    }
    /// Pulls a piece back, so that it leaves at an angle.
    void flick(const Shooter& piece, float angle, float pull) {
        const Vec3 place = piece.object().position();
        game.drag(piece, Target::world(place - Vec3(direction(angle) * pull, 0)), 0.1f);
    }
    ScoreCard& card(int player) const {
        return *game.object("card " + std::to_string(player)).get<ScoreCard>();
    }
    /// Whether the board has stopped naming anyone to play.
    bool turnsEnded(int players) const {
        for (int player = 1; player <= players; ++player)
            if (card(player).myTurn)
                return false;
        return game.object("status").findChild("label")->get<Label>()->text.empty();
    }

    Driver game;
};

} // namespace thistlecap::target
