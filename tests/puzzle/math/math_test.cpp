#include "driver/driver.h"
#include "puzzle/math/duel.h"

#include <gtest/gtest.h>

#include <set>

namespace thistlecap::math_game {
namespace {

TEST(MathRules, EveryQuestionHasItsAnswerAmongThreeDifferentChoices) {
    Random random;
    for (int i = 0; i < 600; ++i) {
        const Question question =
            drawQuestion({.operators = {true, true, true, true}, .difficult = i % 3}, random);
        std::istringstream text(question.text);
        int x = 0, y = 0;
        std::string sign;
        text >> x >> sign >> y;
        const int answer = question.choices[question.result_id];
        EXPECT_TRUE(sign == "÷" ? answer * y == x
                                : answer == (sign == "+"   ? x + y
                                             : sign == "-" ? x - y
                                                           : x * y))
            << question.text;
        EXPECT_EQ(std::set(question.choices.begin(), question.choices.end()).size(), 3u);
    }
}

class MathGame : public testing::Test {
protected:
    void begin(std::initializer_list<const char*> choices) {
        game.load("MathGameMain");
        for (const char* choice : choices)
            game.press(choice);
        ASSERT_TRUE(game.waitForScene("MathGame"));
        game.wait(2.3f);
    }
    int rightSlot() { return game.the<GameManager>().question().result_id; }

    Driver game;
};

TEST_F(MathGame, TwoPlayersAnswerByTouchAndByKeyButNotWhilePaused) {
    begin({"2 players"});
    game.tap(std::string("answer 2") + "abc"[rightSlot()]);
    game.key(std::string{"JKL"[rightSlot()]});
    game.key(std::string{"SDA"[rightSlot()]});
    game.press("pause");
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

TEST_F(MathGame, TheComputerBeatsAGuesserAndLosesToOneWhoKnows) {
    for (const bool knows : {true, false}) {
        begin({"1 player", "Hard"});
        while (gameTime().sinceLoad < 61) {
            game.tap(std::string("answer 1") + "abc"[knows ? rightSlot() : 0]);
            game.wait(knows ? 1.5f : 0.8f);
        }
        EXPECT_TRUE(game.waitForText(knows ? "You win!" : "You lose"));
        // The rows say which side is whose.
        EXPECT_TRUE(game.shows("You"));
        EXPECT_TRUE(game.shows("CPU"));
    }
}

TEST_F(MathGame, AtEveryStrengthTheComputerBeatsAPlayerWhoNeverAnswers) {
    for (const char* strength : {"Easy", "Medium", "Hard"}) {
        begin({"1 player", strength});
        EXPECT_TRUE(game.waitForText("You lose", 62)) << strength;
    }
}

TEST_F(MathGame, NoDuelStartsWithoutAnOperator) {
    game.load("MathGameMain");
    for (const char* choice : {"+", "–", "2 players", "1 player"})
        game.press(choice);
    game.wait(1);
    EXPECT_EQ(game.sceneName(), "MathGameMain");
    EXPECT_FALSE(game.sees("Hard"));
}

} // namespace
} // namespace thistlecap::math_game
