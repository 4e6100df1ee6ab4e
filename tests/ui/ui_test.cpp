/*
 * Checks the shared interface pieces, from the wording of outcomes to the pixels of a drawn bar.
 * The outcome tests need no game; the others load a small scene into a Driver, let frames pass,
 * and read labels, touch areas or screenshots back. The result panel's tests share helpers that
 * turn each visible label into a plain rectangle on the stage, so that overlaps and facings can be
 * compared as numbers.
 */
#include "driver/driver.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "ui/effects.h"
#include "ui/game_menu.h"
#include "ui/paint.h"
#include "ui/result_panel.h"
#include "ui/screen.h"
#include "ui/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>
#include <set>

namespace thistlecap::ui {
namespace {

TEST(OutcomeTest, OnlyAStrictlyHighestScoreWins) {
    // Scores are listed by player, so the 5 at index 1 belongs to player 2, Blue.
    EXPECT_EQ(Outcome::highestWins({3, 5, 0, 2}).title, "Blue wins!");
    EXPECT_EQ(Outcome::highestWins({5, 1, 5}).title, Outcome::draw().title);
    // win takes the winner as given: player 2 heads the rows with 1 against 4.
    EXPECT_EQ(Outcome::win(2, {4, 1}).rows.front().tint, blue);
}

TEST(OutcomeTest, ADrawSaysWhoTiedOnTheTopScore) {
    // Without names the players go by their colours. When all of them tie, two become "Both" and
    // more become "Everyone"; otherwise those on the top score are listed.
    const struct {
        std::vector<int> scores;
        Outcome::Names names;
        const char* detail;
    } cases[]{{{11, 7, 11}, {}, "Red and Yellow tie on 11"},
              {{3, 3, 3, 2}, {}, "Red, Blue and Yellow tie on 3"},
              {{8, 5, 4, 8}, {}, "Red and Green tie on 8"},
              {{0, 0, 0}, {}, "Everyone ties on 0"},
              {{4, 4}, {"You", "CPU"}, "Both tie on 4"},
              {{2, 2, 1}, {"Ann", "Bo", "Cy"}, "Ann and Bo tie on 2"}};
    for (const auto& [scores, names, detail] : cases) {
        const Outcome tie = Outcome::highestWins(scores, {}, names);
        EXPECT_EQ(tie.title, Outcome::draw().title);
        EXPECT_EQ(tie.detail, detail);
    }
    EXPECT_EQ(Outcome::highestWins({3, 5, 0, 2}).detail, "");
}

TEST(OutcomeTest, WhatTheScoresCountHeadsTheRowsApartFromWhyItEnded) {
    // The three texts are the singular, the plural and the caption over the rows.
    const Outcome::Count holes{"hole", "holes", "Holes sunk"};
    const Outcome::Count left{"piece left", "pieces left", "Pieces left"};
    const Outcome::Count boxes{"box", "boxes", "Boxes closed"};
    // The number picks the word: a tie on 1 says "hole", a tie on 2 "holes". A win on score alone
    // leaves the detail empty, and a lone player's result has no caption.
    const struct {
        Outcome outcome;
        const char* title;
        const char* detail;
        const char* caption;
    } cases[]{
        {Outcome::highestWins({1, 3}, holes), "Blue wins!", "", "Holes sunk"},
        {Outcome::highestWins({4, 2, 0}, left), "Red wins!", "", "Pieces left"},
        {Outcome::highestWins({2, 2}, holes), "It's a draw!", "Both tie on 2 holes", "Holes sunk"},
        {Outcome::highestWins({1, 1, 1, 1}, holes), "It's a draw!", "Everyone ties on 1 hole", "Holes sunk"},
        {Outcome::highestWins({0, 6, 6}, left), "It's a draw!", "Blue and Yellow tie on 6 pieces left",
         "Pieces left"},
        {Outcome::highestWhenTimeRanOut({3, 5}, holes), "Blue wins!", "Time ran out: most holes",
         "Holes sunk"},
        {Outcome::highestWhenTimeRanOut({5, 5, 1}, holes), "It's a draw!",
         "Time ran out: Red and Blue tie on 5 holes", "Holes sunk"},
        {Outcome::winBecause(2, {4, 1}, left, "Red ran out of pieces."), "Blue wins!",
         "Red ran out of pieces.", "Pieces left"},
        {Outcome::mostWins({2, 5, 1}, boxes, "closed"), "Blue wins!", "Blue closed the most boxes.",
         "Boxes closed"},
        {Outcome::mostWins({5, 5}, boxes, "closed"), "It's a draw!", "Both tie on 5 boxes", "Boxes closed"},
        {Outcome::solo(true, "All pairs in 20 steps"), "You win!", "All pairs in 20 steps", ""}};
    for (const auto& [outcome, title, detail, caption] : cases) {
        EXPECT_EQ(outcome.title, title) << detail;
        EXPECT_EQ(outcome.detail, detail);
        EXPECT_EQ(outcome.caption, caption) << detail;
    }
    EXPECT_EQ(holes.firstTo(1), "First to 1 hole");
}

TEST(OutcomeTest, PlayersWithNamesAreCalledSoInTheTitleAndTheirRows) {
    const Outcome::Names names{"Player 1", "Player 2"};
    const Outcome won = Outcome::highestWins({1, 3}, {}, names);
    EXPECT_EQ(won.title, "Player 2 wins!");
    ASSERT_EQ(won.rows.size(), 2u);
    // The winner's row comes first, but a tint stays with its player: Player 2 is blue in the top
    // row too.
    EXPECT_EQ(won.rows[0].name, "Player 2");
    EXPECT_EQ(won.rows[0].tint, blue);
    EXPECT_EQ(won.rows[1].name, "Player 1");
    // A draw keeps the players in their own order.
    EXPECT_EQ(Outcome::draw({2, 2}, names).rows[1].name, "Player 2");
    // Without names given, a row's name stays empty rather than taking the colour's.
    EXPECT_EQ(Outcome::win(1, {2, 1}).rows[0].name, "");
}

TEST(BackdropTest, ItFillsTheScreenWhenTheScreenChangesShape) {
    Driver game;
    game.load([](Scene& scene) { backdrop(scene); });
    // The usual 16 to 9, then a wider and a narrower screen, one after another on the same scene.
    for (const auto& [width, height] : {std::pair{320, 180}, {420, 180}, {240, 180}}) {
        stage().resize(width, height);
        game.frames(2);
        game.renderer().draw();
        // A renderer made after the resize has nothing left over from the earlier shape, so its
        // picture is the measure for the one that lived through the change.
        Renderer fresh(Renderer::Target::Offscreen);
        fresh.draw();
        // The picture may sit elsewhere in the atlas, which moves a sample by a hair.
        const std::vector<std::uint8_t> kept = game.renderer().screenshot().bytes;
        const std::vector<std::uint8_t> made = fresh.screenshot().bytes;
        // Stops here on a difference, since the count below uses one index for both pictures.
        ASSERT_EQ(kept.size(), made.size());
        // Bytes widen to int before the subtraction, so 3 - 10 gives -7 and not a wrapped 249.
        EXPECT_EQ(std::ranges::count_if(std::views::iota(std::size_t{0}, kept.size()),
                                        [&](std::size_t i) { return std::abs(kept[i] - made[i]) > 8; }),
                  0)
            << width;
    }
}

TEST(ResultPanelTest, ItWorksWhilePausedButIgnoresTheTapsThatEndedTheGame) {
    Driver game;
    int replays = 0;
    game.load([&](Scene& scene) { resultPanel(scene, {}, [&] { ++replays; }); });
    // Game time stands still from here on, so the panel must open and take presses without it.
    gameTime().scale = 0;
    scene().roots().back()->get<ResultPanel>()->show(Outcome::win(1, {2, 1}));
    game.wait(0.3f);
    // Only 0.3 seconds after the panel appeared, a tap on its button must not count: it could be
    // one still meant for the game.
    game.tap(game.stagePoint("Play again"));
    EXPECT_EQ(replays, 0);
    game.press("Play again");
    EXPECT_EQ(replays, 1);
    EXPECT_TRUE(game.errors().empty());
}

/// A text on the result panel, as it lies on the stage.
struct Shown {
    std::string text;
    float fontSize; ///< As it lies on the stage, after any shrinking.
    int facing;     ///< The angle that turns it upright, in -90..180.
    // Given by its middle and its size along the stage's axes, whichever way the text is turned.
    Rect box;
    Rect slab;   ///< For a title, the slab under it: the room for its text and 35 more at each end, 144 deep.
    bool marked; ///< A lone 6 or 9 would carry a die's bar.
};

/// A size on the stage, of something turned a quarter turn or not at all.
Vec2 asTurned(Vec2 size, Vec2 up) {
    // Something 300 by 40 whose up points along x covers 40 by 300 of the stage. Other angles are
    // not handled.
    return std::abs(up.x) > 0.5f ? Vec2(size.y, size.x) : size;
}

std::vector<Shown> shownOnPanel() {
    std::vector<Shown> shown;
    for (const Label* label : scene().findAll<Label>()) {
        const Object& object = label->object();
        // Hidden labels would otherwise be reported as overlapping the ones on show.
        if (!object.visible() || !object.getInParents<ResultPanel>())
            continue;
        const Vec2 up = object.up();
        // Upright, with up at (0, 1), gives 0; up at (-1, 0) gives 90 and (1, 0) gives -90. Upside
        // down can come out as 180 or -180, depending on the sign of a zero, so -180 is folded
        // into 180 below.
        const int facing = static_cast<int>(std::lround(degrees(std::atan2(-up.x, up.y))));
        const Vec2 position = object.position();
        const Vec2 size = label->size() * Vec2(object.scale());
        // A text that is not centred has one of its ends at its place.
        const float shift = label->style.align == Align::Left    ? 0.5f
                            : label->style.align == Align::Right ? -0.5f
                                                                 : 0;
        // The shift moves from the text's anchor to its middle, along its own right: a
        // left-aligned text 200 wide that starts at x = 100 has its middle at 200.
        shown.push_back({label->text,
                         label->layout().fontSize * object.scale().x,
                         facing == -180 ? 180 : facing,
                         {position + Vec2(object.right()) * (shift * size.x), asTurned(size, up)},
                         {position, asTurned(Vec2(label->style.width + 70, 144) * Vec2(object.scale()), up)},
                         label->style.dieMark});
    }
    return shown;
}

/// What can be pressed on the panel.
std::vector<Rect> buttonsOnPanel() {
    // A touch area counts only when it belongs to a Button as well as to the panel.
    std::vector<Rect> buttons;
    for (const TouchArea* area : TouchArea::all())
        if (area->object().getInParents<Button>() && area->object().getInParents<ResultPanel>())
            buttons.push_back({area->object().position(), area->shape.bounds.size});
    return buttons;
}

// Strict comparisons let rectangles share an edge: 0 to 10 and 10 to 20 do not overlap.
bool overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(a.min(), b.max())) && glm::all(glm::lessThan(b.min(), a.max()));
}

TEST(ResultPanelTest, TheHeadlineAndReasonFaceEverySeatAndNothingOverlapsOrLeavesTheScreen) {
    // Loads the panel heavily: four rows, a long reason and a long caption. The scores and the
    // winner agree, 7 being player 3's.
    Outcome fullest = Outcome::win(3, {5, 3, 7, 0});
    fullest.detail = "A line below the rows, long enough to run across the whole card";
    fullest.caption = "Balls in the other player's zone";
    const Rect screen{.size = Stage::design};
    // The screen's shape changes, but the limits stay those of the design rectangle, since
    // positions are read on the stage and not in pixels.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1440, 1080}, {2520, 1080}}) {
        Driver game({.width = width, .height = height});
        ResultPanel* made = nullptr;
        game.load([&made](Scene& scene) { made = &resultPanel(scene); });
        ResultPanel& panel = *made;
        // Takes the facings wanted as a copy, because it sorts them. Call it only once the panel
        // has settled; it reads the labels as they lie at that moment.
        const auto expectFacings = [&](std::vector<int> wanted) {
            std::vector<int> facings;
            std::vector<int> reasonFacings;
            std::vector<Rect> slabs;
            const std::vector<Shown> shown = shownOnPanel();
            for (const Shown& each : shown) {
                EXPECT_TRUE(screen.contains(each.box.min()) && screen.contains(each.box.max())) << each.text;
                EXPECT_GE(each.fontSize, 36) << each.text;
                // Whichever way the card is turned, somebody reads its numbers upside down.
                if (std::ranges::all_of(each.text, [](char c) { return c >= '0' && c <= '9'; })) {
                    EXPECT_TRUE(each.marked) << each.text;
                }
                if (each.text == fullest.detail)
                    reasonFacings.push_back(each.facing);
                // What follows is for headlines only, so a check meant for every label belongs
                // above this line.
                if (each.text != fullest.title)
                    continue;
                facings.push_back(each.facing);
                slabs.push_back(each.slab);
            }
            // Labels come in the order of the scene and the wanted angles in that of the seats;
            // sorting all three lists leaves only which angles occur and how often.
            std::ranges::sort(facings);
            std::ranges::sort(reasonFacings);
            std::ranges::sort(wanted);
            EXPECT_EQ(facings, wanted);
            EXPECT_EQ(reasonFacings, wanted);
            // Starting j after i visits each pair once and never sets a text against itself.
            for (std::size_t i = 0; i < shown.size(); ++i)
                for (std::size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(overlap(shown[i].box, shown[j].box))
                        << shown[i].text << " / " << shown[j].text;
            for (std::size_t i = 0; i < slabs.size(); ++i) {
                EXPECT_TRUE(screen.contains(slabs[i].min()) && screen.contains(slabs[i].max()));
                // Growing the button asks for a gap of at least 10 between it and the headline's
                // slab.
                for (const Rect& button : buttonsOnPanel())
                    EXPECT_FALSE(overlap(slabs[i], button.grown(10)));
                // Headlines are let off here because each lies on its own slab; that they keep
                // clear of one another is checked slab against slab below.
                for (const Shown& each : shown)
                    EXPECT_TRUE(each.text == fullest.title || !overlap(slabs[i], each.box)) << each.text;
                for (std::size_t j = i + 1; j < slabs.size(); ++j)
                    EXPECT_FALSE(overlap(slabs[i], slabs[j]));
            }
        };

        SCOPED_TRACE(testing::Message() << width << "x" << height);
        panel.show(fullest);
        game.wait(1);
        // No seats have been set yet, so there is a single headline, facing the near edge.
        expectFacings({0});
        // Expected are the seats together with the card's own facing, each once. Seats at -90 and
        // 90 with the card at 0 need three headlines; seats at 0 and 180 with the card at 0 need
        // just two, as the card already serves one of them.
        for (const auto& [seats, cardFacing, wanted] :
             {std::tuple{std::vector{0.f, 180.f}, std::optional(0.f), std::vector{0, 180}},
              {{0, 180, -90, 90}, 0, {0, 180, -90, 90}},
              {{-90, 90}, 0, {0, -90, 90}},
              {{0, 180}, 180, {0, 180}},
              // With nobody at the near edge, the card faces a seat.
              {{-90, 90}, std::nullopt, {-90, 90}}}) {
            SCOPED_TRACE(testing::Message()
                         << "card facing " << cardFacing.value_or(-1) << ", " << seats.size() << " seats");
            seatPlayers(scene(), seats);
            // The same panel is shown again for each seating, so a headline left from the pass
            // before would appear as one facing too many.
            panel.show(fullest, cardFacing);
            game.wait(1);
            expectFacings(wanted);
        }
    }
}

TEST(BannerTest, ANewerBannerTakesThePlaceOfTheOneStandingWhereItIsAsked) {
    Driver game;
    game.load([](Scene& scene) { seatPlayers(scene, {0, 180, 90, -90}); });
    // Gathers the texts of the standing banners, copies included. It reads each label's parent
    // without a check, so every label in this scene needs one.
    const auto standing = [] {
        std::multiset<std::string> texts;
        for (const Label* label : scene().findAll<Label>())
            if (label->object().parent()->name == "banner")
                texts.insert(label->text);
        return texts;
    };
    // Stands at a place of its own, so the later calls must leave it alone.
    announce("Elsewhere", thistle, 5, {0, -400});
    announceToAll("No goal", plum);
    // Lets the first announcement stand for a frame before the next one replaces it.
    game.frames();
    // A text of another length lies elsewhere at the sides, and still takes the place of the one there.
    announceToAll("GOAL!", red);
    game.frames();
    // One "GOAL!" for each of the four seats and no "No goal" left at any of them.
    EXPECT_EQ(standing(), (std::multiset<std::string>{"Elsewhere", "GOAL!", "GOAL!", "GOAL!", "GOAL!"}));
}

TEST(GameMenuTest, ChoicesReportTheirIndexAndClickOnlyWhileEffectsAreOn) {
    Driver game;
    // Not 0, which is a valid index and would look like a choice already reported.
    int board = -1;
    int players = 0;
    game.load([&](Scene& scene) {
        // The menu object ends with this function, while its choices are pressed later, so they
        // must work without it.
        GameMenu menu(scene, "Game", "common/star", "Play it.");
        menu.options("Board", {"Small", "Large"}, 0, [&](int index) { board = index; });
        menu.playerCounts({2, 3, 4}, [&](int count) { players = count; });
    });
    // Pressed before effects are switched on, so this choice must report its index without a
    // sound.
    game.press("Large");
    store().set(effectsKey, 1);
    game.press("4 players");
    EXPECT_EQ(board, 1);
    // Player choices report the count itself: "4 players" gives 4 and not its index 2.
    EXPECT_EQ(players, 4);
    // The one sound comes from the second press.
    EXPECT_EQ(game.sounds().size(), 1u);
}

TEST(BarTest, ItsFillIsJustAsLongAsItsShare) {
    constexpr Rect track{.size = {600, 40}};
    constexpr Color fill = green.top;
    Driver game;
    // The painter holds this by reference, so each draw in the loop below shows the share set just
    // before it.
    float amount = 0;
    game.load([&](Scene& scene) {
        drawing(canvas(scene), "bar", [&](Painter& painter) { paintBar(painter, track, amount, fill); });
    });
    // Shares of 0.02 and 0.05 make fills of 12 and 30, shorter than the track is high, where a
    // shape with a least width would come out too long.
    for (const float share : {0.f, 0.02f, 0.05f, 0.5f, 1.f}) {
        amount = share;
        game.draw();
        const Screenshot shot = game.renderer().screenshot();
        float filled = 0;
        // Takes one sample in the middle of each unit along the track, 600 in all, so the count of
        // matching samples is the fill's length in stage units.
        for (float x = track.min().x + 0.5f; x < track.max().x; ++x) {
            const Vec2 pixel = stage().toPixels({x, track.centre.y});
            const Color seen = shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
            // The comparison adds 1 for a sample near the fill's colour and 0 for any other.
            filled += distance(Vec3(seen.r, seen.g, seen.b), Vec3(fill.r, fill.g, fill.b)) < 0.1f;
        }
        // Half a track should count 300, give or take 4 for the ends.
        EXPECT_NEAR(filled, share * track.size.x, 4) << share;
    }
}

TEST(ResultPanelTest, TheCaptionHeadsTheRowsOnceAndOnlyTheReasonGoesToEverySeat) {
    const Outcome::Count holes{"hole", "holes", "Holes sunk"};
    // The reason is the same whoever wins, so the argument is ignored.
    const auto why = [](int) { return "Most holes when every course is played."; };
    const struct {
        const char* what;
        Outcome outcome;
        const char* reason;
        // Whether a caption is expected above the rows; a lone player's result has none.
        bool headed;
    } cases[]{{"a win with a reason", Outcome::highestWinsBecause({1, 4, 2}, holes, why),
               "Most holes when every course is played.", true},
              {"a win without one", Outcome::highestWins({1, 4, 2}, holes), "", true},
              {"a draw", Outcome::highestWins({4, 4, 2}, holes), "Red and Blue tie on 4 holes", true},
              {"a lone player's result", Outcome::solo(false, "Out of shots: 1 of 3 holes"),
               "Out of shots: 1 of 3 holes", false}};
    Driver game;
    ResultPanel* panel = nullptr;
    game.load([&panel](Scene& scene) { panel = &resultPanel(scene); });
    const std::vector<float> seats{0, 180, -90, 90};
    seatPlayers(scene(), seats);
    for (const auto& [what, outcome, reason, headed] : cases) {
        SCOPED_TRACE(what);
        panel->show(outcome);
        game.wait(1);
        const std::vector<Shown> shown = shownOnPanel();
        const auto countOf = [&](std::string_view text) {
            return std::ranges::count(shown, text, &Shown::text);
        };
        // An empty reason must appear nowhere; any other appears once for each of the four seats.
        EXPECT_EQ(countOf(reason), *reason ? std::ssize(seats) : 0);
        EXPECT_EQ(countOf("Holes sunk"), headed ? 1 : 0);
        // The caption may stand only as a label of its own, not as part of a longer text such as
        // the reason.
        for (const Shown& each : shown)
            EXPECT_TRUE(each.text == "Holes sunk" || each.text.find("Holes sunk") == std::string::npos)
                << each.text;
        if (!headed)
            continue;

        const Shown& caption = *std::ranges::find(shown, "Holes sunk", &Shown::text);
        // The headline is repeated for each seat, so this picks the one that reads the same way up
        // as the caption.
        const Shown& title = *std::ranges::find_if(
            shown, [&](const Shown& each) { return each.text == outcome.title && each.facing == 0; });
        // Starts below anything on the stage, so that the first row already replaces it and the
        // highest one remains.
        float firstRowTop = -Stage::design.y;
        for (const Object* row : panel->card().findChild("outcome")->findChild("table")->children())
            if (row->name == "row")
                firstRowTop = std::max(firstRowTop, row->position().y + 40 * row->scale().y);
        EXPECT_EQ(caption.facing, 0);
        // With y growing upwards, the caption must lie wholly above the top row and wholly below
        // the headline.
        EXPECT_GT(caption.box.min().y, firstRowTop);
        EXPECT_LT(caption.box.max().y, title.box.min().y);
    }
}

} // namespace
} // namespace thistlecap::ui
