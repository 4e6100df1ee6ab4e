/*
 * Drives pieces to the centre by holding and releasing their buttons, with the holds worked out
 * beforehand. `plan` searches forward in time, asking `safe` where the course's hazards will be at
 * each beat, and `driveWell` plays the result back through `hold`. A plan counts from the time
 * since load and from a piece resting at the start of its lane, so it has to be made when the
 * drive begins, not earlier.
 */
#include "driver/driver.h"
#include "party/reach-centre/piece.h"
#include "ui/result_panel.h"
#include "ui/screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace thistlecap::reach_centre {
namespace {

using State = p1hareketkodu::State;

/// How long the planning player keeps to each choice: no faster than a thumb.
constexpr float beat = 0.2f;

/// Whether a piece this far from the centre has room to spare at this time.
bool safe(const std::vector<Ring>& rings, float reach, float time) {
    for (const Ring& ring : rings) {
        // A swinging ring follows a sine: with a swing of 30 and a period of 4 it is turned by 30
        // at time 1 and by -30 at time 3. Other rings turn steadily.
        const float turn =
            ring.swing != 0 ? ring.swing * direction(360 * time / ring.swingPeriod).y : ring.spin * time;
        const float room = pieceRadius + (ring.kind == Ring::Kind::Saws ? sawRadius : mineRadius) + 0.25f;
        // Each listed angle stands for four hazards a quarter turn apart, so folding into -45 to
        // 45 tests one lane for all four: 80 + 20 = 100 becomes 10.
        for (float angle : ring.angles)
            if (distance(direction(std::remainder(angle + turn, 90.f)) * ring.radius, Vec2(reach, 0)) < room)
                return false;
    }
    return true;
}

/// The quickest safe way to the centre: for each beat, whether to hold the button.
std::vector<bool> plan(const std::vector<Ring>& rings, float start) {
    const auto reachAt = [](float steps) { return laneLength - steps * beat * pieceSpeed; };
    // Maps the net number of beats advanced to one series of choices that leads there. What can
    // follow depends only on the place and the time, so one series per place is enough and the
    // search does not double with each beat.
    std::map<int, std::vector<bool>> ways{{0, {}}};
    for (float time = start; time < start + 30; time += beat) {
        std::map<int, std::vector<bool>> next;
        for (const auto& [steps, way] : ways)
            for (bool hold : {false, true}) {
                const int to = std::max(steps + (hold ? 1 : -1), 0);
                if (!safe(rings, reachAt(static_cast<float>(to)), time + beat))
                    continue;
                next[to] = way;
                next[to].push_back(hold);
                // All series kept in a round are equally long, so the first to arrive is a
                // quickest one.
                if (reachAt(static_cast<float>(to)) < centreRadius)
                    return next[to];
            }
        ways = std::move(next);
    }
    return {};
}

struct ReachCentre : testing::Test {
    Driver game;

    void start(const char* choice, int draw = 0) {
        game.load("ReachCentreMenu");
        rng().script({static_cast<float>(draw)});
        game.press(choice);
        ASSERT_TRUE(game.waitForScene("ReachCentre"));
    }
    p1hareketkodu& piece(int player) { return *scene().findAll<p1hareketkodu>().at(player - 1); }
    float reach(int player) { return length(piece(player).object().position()); }

    void hold(int player, bool held) {
        // Only a change reaches the driver. A player not yet in the map reads as not held, since
        // `operator[]` adds false.
        if (held == std::exchange(holding[player], held))
            return;
        if (held)
            game.down(player, "button " + std::to_string(player));
        else
            game.up(player);
    }
    void driveWell(int player, int backdrop) {
        const std::vector<bool> way = plan(course(backdrop), gameTime().sinceLoad);
        for (bool held : way) {
            // Once a piece has reached the centre, the button is left as it is while the remaining
            // beats pass.
            if (store().getInt(reachedKey) == 0)
                hold(player, held);
            game.wait(beat);
        }
        hold(player, false);
    }

    std::map<int, bool> holding;
};

TEST_F(ReachCentre, EveryCourseCanBeWonAloneButNotByJustHolding) {
    // Runs one past the last index: a draw equal to courseCount must still yield the last course.
    for (int draw = 0; draw <= courseCount; ++draw) {
        SCOPED_TRACE(draw);
        start("1 player", draw);
        game.wait(2.4f);
        hold(1, true);
        game.wait(6);
        EXPECT_EQ(piece(1).state(), State::Resting) << "a held button does not move it after a crash";
        hold(1, false);
        game.frames(2);
        driveWell(1, std::min(draw, courseCount - 1));
        EXPECT_TRUE(game.shows("You win!"));
    }
    game.wait(10);
    EXPECT_EQ(gameTime().scale, 0);
    game.press("Play again");
    game.wait(1);
    EXPECT_EQ(piece(1).state(), State::Resting);
    EXPECT_EQ(store().getInt(winnerKey), 0);
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(ReachCentre, TheSameDriveWinsOnEveryLaneAndNoClockRuns) {
    for (int player = 1; player <= 4; ++player) {
        start("4 players", 2);
        // A lone game announces that time is up within 59.1 s, so a wait of 65 s would reveal a
        // clock here.
        game.wait(player == 1 ? 65 : 2.4f);
        driveWell(player, 2);
        const std::string news = std::string(ui::playerName(player)) + " wins!";
        EXPECT_TRUE(game.shows(news));
        // Those across the table read the banner too: upright, 1, and upside down, -1.
        std::multiset<long> ways;
        for (const Label* label : scene().findAll<Label>())
            if (label->text == news && !label->object().getInParents<ui::ResultPanel>())
                ways.insert(std::lround(label->object().up().y));
        EXPECT_EQ(ways, (std::multiset<long>{-1, 1}));
        game.wait(1.1f);
        EXPECT_EQ(piece(player).state(), State::Gone);
    }
}

TEST_F(ReachCentre, AnEarlyStartShattersAndAReleaseSlidesBack) {
    start("2 players");
    game.wait(0.5f);
    hold(1, true);
    game.wait(0.5f);
    EXPECT_EQ(piece(1).state(), State::Shattered);

    game.wait(1.5f);
    hold(2, true);
    game.wait(0.6f);
    EXPECT_NEAR(reach(2), laneLength - 0.6f * pieceSpeed, 0.1f);
    hold(2, false);
    game.wait(0.7f);
    EXPECT_EQ(piece(2).state(), State::Resting);
    EXPECT_NEAR(reach(2), laneLength, 0.001f);
}

TEST_F(ReachCentre, AnArrivalAfterTheDecisionChangesNothing) {
    start("2 players");
    for (int player : {2, 1}) {
        piece(player).object().setPosition(Vec2(0));
        game.wait(0.2f);
    }
    EXPECT_EQ(store().getInt(winnerKey), 2);

    start("1 player");
    ASSERT_TRUE(game.waitForText("Time's up!", 59.1f));
    // The time is already up, so this arrival must not be stored as reached.
    piece(1).object().setPosition(Vec2(0));
    EXPECT_TRUE(game.waitForText("You lose", 2.6f));
    EXPECT_EQ(store().getInt(reachedKey), 0);
}

} // namespace
} // namespace thistlecap::reach_centre
