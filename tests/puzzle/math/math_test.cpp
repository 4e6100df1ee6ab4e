/*
 * Tests the arithmetic duel in three stages: the questions drawn, the outcome built from two
 * scores, and the game on the screen. The fixture goes through the menu to a running duel and
 * names the answer buttons by player and slot. The right slot is read from GameManager whenever it
 * is needed, because a right answer brings the next question. Sounds serve as a count of the
 * answers judged, whoever gave them.
 */
#include "driver/driver.h"
#include "puzzle/math/duel.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

namespace thistlecap::math_game {
namespace {

TEST(MathRules, EveryQuestionHasItsAnswerAmongThreeDifferentChoices) {
    Random random;
    for (int i = 0; i < 600; ++i) {
        // The difficulty runs through 0, 1 and 2, so each gets 200 questions.
        const Question question =
            drawQuestion({.operators = {true, true, true, true}, .difficult = i % 3}, random);
        std::istringstream text(question.text);
        int x = 0, y = 0;
        std::string sign;
        text >> x >> sign >> y;
        const int answer = question.choices[question.result_id];
        // Division is checked by multiplying back, since an integer division would hide a
        // remainder: 7 ÷ 2 with the answer 3 fails because 3 × 2 is not 7.
        EXPECT_TRUE(sign == "÷" ? answer * y == x
                                : answer == (sign == "+"   ? x + y
                                             : sign == "-" ? x - y
                                                           : x * y))
            << question.text;
        EXPECT_EQ(std::set(question.choices.begin(), question.choices.end()).size(), 3u);
    }
}

TEST(MathResult, TheClockEndsItWithTheResultsOwnSoundAndBarsInTheOrderOfTheScores) {
    struct Case {
        std::array<int, 2> scores;
        bool againstComputer;
        const char* title;
        const char* detail;
        const char* sound;
        std::array<float, 2> shares; ///< Of the rows, top first.
    };
    // Bars cannot be negative, so when the lowest score is below zero both are raised until it
    // counts as 1. Scores of -2 and 4 become 1 and 7, so the lower bar is 1/7 of the upper. With 5
    // and 3 nothing is raised and the share is 3/5.
    for (const Case& each :
         {Case{{5, 3}, false, "Red wins!", "Time ran out: most points", "common/win", {1, 0.6f}},
          {{-2, 4}, true, "You lose", "Time ran out", "common/lose", {1, 1 / 7.f}},
          {{-3, -5}, true, "You win!", "Time ran out", "common/win", {1, 1 / 3.f}},
          {{-1, -1}, false, "It's a draw!", "Time ran out: Both tie on -1 points", "common/draw", {1, 1}}}) {
        const ui::Outcome outcome = timeUpOutcome(each.scores, each.againstComputer);
        const std::string scores = fmt::format("{} : {}", each.scores[0], each.scores[1]);
        EXPECT_EQ(outcome.title, each.title) << scores;
        EXPECT_EQ(outcome.detail, each.detail) << scores;
        EXPECT_EQ(outcome.sound.name, each.sound) << scores;
        ASSERT_EQ(outcome.rows.size(), 2u);
        for (int row : {0, 1})
            EXPECT_FLOAT_EQ(outcome.rows[row].share, each.shares[row]) << scores << ", row " << row;
    }
}

class MathGame : public testing::Test {
protected:
    void begin(const std::vector<const char*>& choices) {
        game.load("MathGameMain");
        for (const char* choice : choices)
            game.press(choice);
        ASSERT_TRUE(game.waitForScene("MathGame"));
        game.wait(2.3f);
    }
    int rightSlot() { return game.the<GameManager>().question().result_id; }
    // The next slot round, so a right answer in slot 2 gives slot 0.
    int wrongSlot() { return (rightSlot() + 1) % choiceCount; }
    static std::string button(int player, int slot) {
        return fmt::format("answer {}{}", player, "abc"[slot]);
    }
    int score(int player) { return game.the<GameManager>().scores()[player - 1]; }
    int judgements() { return game.timesPlayed("common/correct") + game.timesPlayed("common/wrong"); }

    Driver game;
};

TEST_F(MathGame, TwoPlayersAnswerByTouchAndByKeyButNotWhilePaused) {
    begin({"2 players"});
    // Player 2 scores by touch and then by key. Player 1's keys are A, S and D for the three
    // slots, so picking from SDA hits the slot after the right one and costs a point.
    game.tap(std::string("answer 2") + "abc"[rightSlot()]);
    game.key(std::string{"JKL"[rightSlot()]});
    game.key(std::string{"SDA"[rightSlot()]});
    game.press("pause");
    // If the pause let these through, player 1 would rise from -1 to 4 and win instead of blue.
    for (int i = 0; i < 5; ++i)
        game.key(std::string{"ASD"[rightSlot()]});
    game.press("Resume");
    ASSERT_TRUE(game.waitForText("Blue wins!", 65));
    EXPECT_EQ(game.timesPlayed("common/correct"), 2);
    EXPECT_EQ(game.timesPlayed("common/wrong"), 1);
    game.press("Menu");
    EXPECT_TRUE(game.waitForScene("sahne"));
    EXPECT_TRUE(game.errors().empty());
}

// Pressing every answer at once would always score.
TEST_F(MathGame, ADeskTakesOneFingerAtATime) {
    begin({"2 players"});
    for (int slot = 0; slot < choiceCount; ++slot)
        game.down(slot, button(1, slot));
    game.frames();
    for (int slot = 0; slot < choiceCount; ++slot)
        game.up(slot);
    game.frames(2);
    // Which of the three fingers counts is left open. A single judgement moves the score by one
    // either way.
    EXPECT_EQ(judgements(), 1);
    EXPECT_EQ(std::abs(score(1)), 1);
}

TEST_F(MathGame, BothDesksAnswerInTheSameFrame) {
    begin({"2 players"});
    // Both choose wrong answers, because a right one would bring a new question under the other
    // player's finger.
    game.down(0, button(1, wrongSlot()));
    game.down(1, button(2, wrongSlot()));
    game.frames();
    game.up(0);
    game.up(1);
    game.frames(2);
    EXPECT_EQ(score(1), -1);
    EXPECT_EQ(score(2), -1);
}

// A finger rests on a wrong answer while the question moves on under it: lifting it risks nothing.
TEST_F(MathGame, AFingerThatCameDownOnAnEarlierQuestionAnswersNothing) {
    struct Case {
        const char* who;
        std::vector<const char*> route;
        std::function<void()> answerRight;
    };
    // The functions look up the right slot when they are called, not when the list is built, so
    // they fit the question then on the screen.
    const std::vector<Case> cases{
        {"the other desk", {"2 players"}, [this] { game.tap(button(2, rightSlot())); }},
        {"the own key", {"2 players"}, [this] { game.key(std::string{"ASD"[rightSlot()]}); }},
        {"the computer", {"1 player", "Hard"}, [this] {
             // The count carries over from the earlier cases, so only a rise above its present
             // value shows that the computer has answered.
             const int before = game.timesPlayed("common/correct");
             EXPECT_TRUE(game.waitUntil([&] { return game.timesPlayed("common/correct") > before; }));
         }}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.who);
        begin(each.route);
        game.down(0, button(1, wrongSlot()));
        game.frames();
        each.answerRight();
        game.frames();
        // Taken after the right answer, because with the own key that answer has changed player
        // 1's score itself.
        const int scoreBefore = score(1);
        const int judgedBefore = judgements();
        game.up(0);
        game.frames(2);
        EXPECT_EQ(score(1), scoreBefore);
        EXPECT_EQ(judgements(), judgedBefore);
    }
}

// After a wrong answer and a right one, the next question's answers show nothing of those verdicts.
TEST_F(MathGame, ANewQuestionLooksNewFromItsFirstFrame) {
    begin({"2 players"});
    std::vector<Vec3> places;
    // The resting places are noted before any answer is given, as a verdict may move the buttons.
    for (int slot = 0; slot < choiceCount; ++slot)
        places.push_back(game.object(button(1, slot)).localPosition);
    game.tap(button(1, wrongSlot()));
    game.tap(button(1, rightSlot()));
    ASSERT_EQ(score(1), 0) << "one wrong and one right";
    for (int slot = 0; slot < choiceCount; ++slot) {
        Object& answer = game.object(button(1, slot));
        const Tint tint = ui::faceOf(*answer.get<Button>()).style.tint;
        // Each colour channel must be back at player 1's red to within a thousandth, on the top
        // and on the side of the button.
        for (const auto& [shown, own] : {std::pair{tint.top, ui::red.top}, {tint.side, ui::red.side}})
            EXPECT_LT(
                std::max({std::abs(shown.r - own.r), std::abs(shown.g - own.g), std::abs(shown.b - own.b)}),
                1e-3f)
                << slot;
        EXPECT_EQ(answer.localPosition, places[slot]) << slot;
        for (const Label* points : scene().findAll<Label>())
            if (points->object().name == "floating text") {
                // Not on the answer, which is 410 by 200.
                const Vec2 offset = Vec2(points->object().position() - answer.position());
                // Half of 410 is 205 and half of 200 is 100, so beyond either distance the text's
                // centre is off the button.
                EXPECT_TRUE(std::abs(offset.x) > 205 || std::abs(offset.y) > 100)
                    << points->text << " on " << slot;
            }
    }
}

TEST_F(MathGame, TheComputerBeatsAGuesserAndLosesToOneWhoKnows) {
    for (const bool knows : {true, false}) {
        begin({"1 player", "Hard"});
        while (gameTime().sinceLoad < 61) {
            // The player who knows takes the right slot every 1.5 s. The guesser presses the first
            // slot every 0.8 s, right or wrong, and pays for the wrong ones.
            game.tap(std::string("answer 1") + "abc"[knows ? rightSlot() : 0]);
            game.wait(knows ? 1.5f : 0.8f);
        }
        EXPECT_TRUE(game.waitForText(knows ? "You win!" : "You lose"));
        EXPECT_TRUE(game.shows("Time ran out"));
        // Each outcome has its own sound: a loss has no win jingle.
        EXPECT_EQ(game.timesPlayed(knows ? "common/win" : "common/lose"), 1);
        EXPECT_EQ(game.timesPlayed(knows ? "common/lose" : "common/win"), 0);
        // Clears the recorded sounds, or the win of the first round would be counted in the
        // second.
        game.forget();
        // The rows say which side is whose.
        EXPECT_TRUE(game.shows("You"));
        EXPECT_TRUE(game.shows("CPU"));
    }
}

TEST_F(MathGame, AtEveryStrengthTheComputerBeatsAPlayerWhoNeverAnswers) {
    for (const char* strength : {"Easy", "Medium", "Hard"}) {
        begin({"1 player", strength});
        // The player stays at 0, where a tie would be a draw, so the computer has to finish above
        // zero.
        EXPECT_TRUE(game.waitForText("You lose", 62)) << strength;
    }
}

TEST_F(MathGame, NoDuelStartsWithoutAnOperator) {
    game.load("MathGameMain");
    // The other tests start a duel without touching the operators, so some are on from the
    // beginning. Pressing these two turns them off, and then neither way of playing leads any
    // further.
    for (const char* choice : {"+", "–", "2 players", "1 player"})
        game.press(choice);
    game.wait(1);
    EXPECT_EQ(game.sceneName(), "MathGameMain");
    EXPECT_FALSE(game.sees("Hard"));
}

} // namespace
} // namespace thistlecap::math_game
