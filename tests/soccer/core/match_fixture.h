#pragma once

#include "driver/driver.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "soccer/core/keys.h"
#include "soccer/core/match/game_manager.h"

#include <gtest/gtest.h>

namespace thistlecap::soccer {

/// The real match scenes, and the moves that a player makes in them.
class MatchTest : public testing::Test {
protected:
    explicit MatchTest(DriverOptions options = {}) : game(std::move(options)) {}

    void TearDown() override { EXPECT_EQ(game.errors(), std::vector<std::string>{}); }

    /// Loads a match, and waits until the countdown is over and the teams stand.
    void kickOff(std::string_view sceneName = "Game-kx") {
        game.load(sceneName);
        game.wait(2.4f);
    }

    GlobalGameManager& manager() const { return game.the<GlobalGameManager>(); }
    TurnState& state() const { return manager().state(); }
    Object& ball() const { return game.object("ball"); }

    static Vec2 onStage(Vec2 place) { return Camera::main()->toStage(Vec3(place, 0)); }

    /// Pulls a disc back by `pull`, in table units, and lets go.
    void flick(std::string_view disc, Vec2 pull) {
        const Vec2 place = game.object(disc).position();
        game.drag(onStage(place), onStage(place + pull));
    }

    /// Flicks a side's nearest disc at the ball, as hard as it can.
    void flickAtBall(std::string_view tag) {
        Object* nearest = nullptr;
        const auto range = [this](Object* disc) { return distance(disc->position(), ball().position()); };
        for (Object* disc : scene().findAllTagged(tag))
            if (!nearest || range(disc) < range(nearest))
                nearest = disc;
        flick(nearest->name, unit(Vec2(nearest->position() - ball().position())) * 3.5f);
    }

    /// Rolls the ball into the left-hand (-1) or right-hand (1) net, clear of the keeper.
    void rollIntoNet(float end) {
        ball().setPosition(Vec2(end * 15.9f, 1.4f));
        ball().get<Body>()->velocity = {end * 12, 0, 0};
        game.wait(0.3f);
    }

    [[nodiscard]] bool waitForTurn(int player, float timeout = 12) {
        return game.waitUntil([&] { return state().mayPlay(player) && !state().shootHappened; }, timeout);
    }

    Driver game;
};

} // namespace thistlecap::soccer
