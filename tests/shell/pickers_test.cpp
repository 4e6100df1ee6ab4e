/*
 * Plays the ways in which the menu scene picks a game for the player: reel, wheel, die and
 * suggestion. The table tests check the arithmetic from a draw or an angle to a result. The others
 * press buttons in "sahne", let simulated time pass and compare what the screen announces with the
 * scene that then loads. Picks are varied over many visits, or forced through a scripted draw or a
 * pose.
 */
#include "shell/menu_fixture.h"
#include "shell/music_player.h"
#include "shell/pickers/reel.h"

#include <set>

namespace thistlecap::shell {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Pickers = ShellTest;

/// The stand-in game whose name is on the screen.
Game namedGame(const Driver& game) {
    // The list is built afresh and searched in order, so the first name found on the screen wins.
    for (const Game& offered : standInGames())
        if (game.shows(offered.name))
            return offered;
    throw DriverError("no game is named");
}

TEST(Reel, DrawsFallIntoTheirBands) {
    // The draws sit on both sides of the band edges, and {} means no kind. For example, 800 still
    // gives kind 10, 801 and 850 give none, and 851 starts kind 11.
    const std::vector<std::pair<int, std::optional<int>>> cases{
        {0, 0},    {80, 0},   {81, 1},   {800, 10}, {801, {}},  {850, {}},  {851, 11},
        {900, 11}, {901, {}}, {925, {}}, {926, 12}, {3250, 28}, {3251, 29}, {3499, 29}};
    for (const auto& [draw, kind] : cases)
        EXPECT_EQ(casekode::kindFor(draw), kind) << draw;
}

TEST_F(Pickers, TheReelLoadsTheGameThatItNamesOnEveryVisit) {
    for (int visit = 0; visit < 25; ++visit) {
        game.load("sahne");
        game.wait(0.3f);
        // Sounds are counted from here. Without this, stars of earlier visits would be counted too
        // and the wait for exactly one would fail.
        game.forget();
        game.press("Reel");
        game.the<casekode>().caseBtn();
        EXPECT_EQ(game.object("strip").children().size(), 80u);
        ASSERT_TRUE(game.waitUntil([this] { return game.timesPlayed("common/star") == 1; }, 4));
        EXPECT_GT(game.timesPlayed("common/spin-tick"), 20);
        game.wait(1.8f);
        // The name is read before the wait begins, while the menu still shows it. The change has
        // to come within the 0.3 s that follow the 1.8 s.
        EXPECT_TRUE(game.waitForScene(namedGame(game).entryScene(), 0.3f));
    }
    EXPECT_EQ(store().getInt("rateusCount"), 0);
}

TEST(Wheel, EachBoundaryBelongsToTheSectorAwayFromZero) {
    // Edges go to the sector further from zero: 45 is in sector 2, not 1, and -45 in 7, not 8.
    // Sector 5 therefore owns both its edges, 180 and -135. Whole turns do not matter, so 315
    // equals -45.
    const std::vector<std::pair<float, int>> cases{
        {0, 1},   {44.9f, 1}, {45, 2},  {90, 3}, {135, 4}, {180, 5},  {-180, 5},   {-135, 5},
        {-90, 6}, {-45, 7},   {315, 7}, {-1, 8}, {360, 1}, {-360, 1}, {89.99f, 2}, {-179.99f, 5}};
    for (const auto& [angle, sector] : cases) {
        EXPECT_EQ(spinner::sectorAt(angle), sector) << angle;
        EXPECT_EQ(spinner::sectorOf(euler(0, 0, angle)), sector) << "a pose turned " << angle;
    }
}

TEST_F(Pickers, TheWheelAnnouncesTheSectorUnderItsTicker) {
    store().set("sfx", 1);
    game.load("sahne");
    game.press("Wheel");
    game.wait(0.4f);
    std::set<int> reached;
    // The extra turn and the growing delay make the wheel stop in different places, so that nine
    // spins can reach all eight sectors.
    for (int delay = 0; delay < 9; ++delay) {
        game.object("spinner").turned(22.5f);
        game.press("Spin");
        game.press("Spin");
        EXPECT_TRUE(game.shows("Turning...")) << "a press before full speed does nothing";
        ASSERT_TRUE(game.waitForText("Turning... Plase 'Spin' to stop.", 2));
        game.frames(delay);
        game.press("Spin");
        game.wait(1.3f);

        // The sector under the ticker is found without sectorAt: among the first eight children it
        // is the one that points most nearly upwards. Its index counts from 0, like the table's.
        const std::vector<Object*>& sectors = game.object("spinner").children();
        const auto height = [](const Object* a, const Object* b) { return a->up().y < b->up().y; };
        const auto top = std::max_element(sectors.begin(), sectors.begin() + 8, height) - sectors.begin();
        reached.insert(top);
        EXPECT_TRUE(game.shows("'" + std::string(spinner::sectors[top].caption) +
                               "' Redirecting. Press Close to stop or wait 3s."));
        game.key("Escape");
        EXPECT_TRUE(game.shows("Stopped. Spin Pressed ReTurn."));
    }
    EXPECT_EQ(reached.size(), 8u);
    EXPECT_GT(game.timesPlayed("common/spin-tick"), 90) << "the ticker ignores the effects switch";
    game.wait(5);
    EXPECT_EQ(game.sceneName(), "sahne");

    // Space goes down once and is not released, and that alone must bring the wheel from rest to
    // "Stopping...".
    game.keyDown("Space");
    ASSERT_TRUE(game.waitUntil([this] { return game.shows("Stopping..."); }));
    game.wait(2);
    const int sector = spinner::sectorOf(game.object("spinner").localRotation);
    EXPECT_TRUE(game.waitForScene(spinner::sectors[sector - 1].scene, 4));
}

TEST_F(Pickers, AWheelRestingOnAnEdgeAnnouncesAndLoadsTheSectorAwayFromZero) {
    const std::vector<std::pair<float, int>> cases{{90, 3},   {-180, 5}, {180, 5}, {-90, 6}, {135, 4},
                                                   {-135, 5}, {45, 2},   {-45, 7}, {0, 1},   {270, 6}};
    for (const auto& [angle, sector] : cases) {
        SCOPED_TRACE(angle);
        const Choice& choice = spinner::sectors[sector - 1];
        game.load("sahne");
        game.press("Wheel");
        game.wait(0.4f);
        game.press("Spin");
        ASSERT_TRUE(game.waitForText("Turning... Plase 'Spin' to stop.", 2));
        game.press("Spin");
        // The frame in which it comes to rest does not turn it, so it rests just where it was put.
        Object& wheel = game.object("spinner");
        // The pose is set anew before each frame because the wheel is still turning. The limit of
        // 200 frames keeps a wheel that never rests from hanging the test.
        for (int frame = 0; frame < 200 && game.shows("Stopping..."); ++frame) {
            wheel.turned(angle);
            game.frames();
        }
        EXPECT_TRUE(
            game.shows("'" + std::string(choice.caption) + "' Redirecting. Press Close to stop or wait 3s."));
        EXPECT_TRUE(game.waitForScene(choice.scene, 5));
    }
}

/// With the music switch at 0 (on) or 1 (off).
class WheelMusic : public ShellTest, public testing::WithParamInterface<int> {};

TEST_P(WheelMusic, TheWheelSilencesTheMusicOnlyUntilItsGameBegins) {
    store().set("sound", GetParam());
    game.load("sahne");
    game.press("Wheel");
    game.wait(1.2f);
    // This reference is read again after the scene has changed, so the player must outlive
    // "sahne".
    const AudioSource& music = music_redirect::redirect()->source;
    EXPECT_EQ(music.volume, 0);

    game.keyDown("Space");
    ASSERT_TRUE(game.waitUntil([this] { return game.shows("Stopping..."); }));
    game.keyUp("Space");
    ASSERT_TRUE(game.waitUntil([this] { return game.sceneName() != "sahne"; }, 8));
    game.wait(1.1f);
    EXPECT_EQ(music.volume, GetParam() == 0 ? 0.2f : 0);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, WheelMusic, testing::Values(0, 1));

TEST_F(Pickers, TheDieStaysInItsTrayAndLeadsWhereItsFacePoints) {
    std::set<int> faces;
    for (int visit = 0; visit < 40; ++visit) {
        game.load("sahne");
        game.press("Dice");
        game.wait(0.2f);
        ASSERT_TRUE(game.the<DiceSwipeControl>().isDiceThrowable());
        game.drag({0, -100}, direction(47.f * static_cast<float>(visit)) * Vec2(950, 530));
        ASSERT_TRUE(game.waitUntil([this] { return game.sees("result"); }, 10)) << visit;

        const Dice& die = game.the<Dice>();
        EXPECT_NEAR(die.object().position().y, 1.1f, 0.1f) << "it lies flat on the felt";
        EXPECT_LT(length(stagePosition(die.object())), 250);
        const int face = die.GetDiceCount();
        // The face serves as an index below, less one, so a face of 0 would read in front of the
        // table.
        ASSERT_GT(face, 0);
        faces.insert(face);
        const Choice choice = DiceSwipeControl::choices[face - 1];
        EXPECT_TRUE(game.shows(std::string(choice.caption) + ". Redirect 3 s ..."));
        EXPECT_TRUE(game.waitForScene(choice.scene, 4.6f));
    }
    EXPECT_EQ(faces.size(), 6u);
}

TEST_F(Pickers, ClosingTheDiceRestoresTheCameraAndLeavesNoSecondThrow) {
    game.load("sahne");
    const Camera& camera = *Camera::main();
    const Vec3 home = camera.object().position();
    const float wide = camera.fieldOfView;
    game.press("Dice");
    game.drag({0, -100}, {400, 300});
    // The narrower view shows that the throw is under way, so Close interrupts it in the middle.
    ASSERT_TRUE(game.waitUntil([&] { return camera.fieldOfView < wide - 10; }));
    game.press("Close");
    game.press("Dice");
    game.drag({0, -100}, {400, 300});
    game.wait(12);
    EXPECT_EQ(game.sceneName(), "sahne");
    EXPECT_EQ(camera.fieldOfView, wide);
    EXPECT_EQ(camera.object().position(), home);
    EXPECT_THAT(game.captions(), Contains(HasSubstr("One throw")));
}

TEST_F(Pickers, TheSuggestionLoadsTheGameThatItShows) {
    game.load("sahne");
    // The draw is scripted after the load, so that loading cannot use it up. The fixture names its
    // later games by their index, hence 20 gives "Game 20" and "Entry20".
    rng().script({20});
    game.press("For you");
    game.wait(0.5f);
    EXPECT_TRUE(game.shows("Game 20"));
    gameTime().scale = 0;
    game.press("Play");
    EXPECT_EQ(game.sceneName(), "Entry20");
}

} // namespace
} // namespace thistlecap::shell
