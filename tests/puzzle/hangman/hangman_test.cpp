#include "driver/driver.h"
#include "puzzle/hangman/manager.h"

#include <gmock/gmock.h>

namespace thistlecap::hangman {
namespace {

using enum Match::Verdict;

TEST(HangmanRules, HitsKeepTheTurnAndALowerCaseLetterCountsOnce) {
    Match match(2);
    match.begin("YO-YO A");
    EXPECT_EQ(match.shown(), "__-__ _");
    for (const auto& [letter, verdict, toMove] : {std::tuple{'y', Hit, 1},
                                                  {'y', AlreadyShown, 1},
                                                  {'Z', Miss, 2},
                                                  {'z', RepeatedMiss, 1},
                                                  {'X', Miss, 2},
                                                  {'O', Hit, 2},
                                                  {'A', Solved, 1},
                                                  {'B', Refused, 1}}) {
        EXPECT_EQ(match.CheckLetterInWord(letter), verdict) << letter;
        EXPECT_EQ(match.playerToMove(), toMove) << letter;
    }
    EXPECT_THAT(match.scores(), testing::ElementsAre(0, 1));
}

TEST(HangmanRules, ALostWordPassesTheTurnTwiceAndTenWordsAreAll) {
    Match match(3);
    for (int word = 0; word < wordsInGame; ++word) {
        match.begin("Z");
        for (const char letter : std::string_view("ABCDEF"))
            EXPECT_EQ(match.CheckLetterInWord(letter), Miss);
        EXPECT_EQ(match.CheckLetterInWord('G'), Lost);
        EXPECT_EQ(match.playerToMove(), (word + 1) * 8 % 3 + 1);
    }
    match.begin("Z");
    EXPECT_EQ(match.CheckLetterInWord('Z'), Refused);
}

TEST(HangmanWords, EveryWordCanBeTypedAndFitsTheCard) {
    for (const Word& word : wordsOf(allWords))
        EXPECT_THAT(word.text, testing::MatchesRegex("[A-Z][A-Z -]{2,13}"));
}

TEST(HangmanGame, TenWordsLeadToARatingOrAWinner) {
    Driver game;
    for (const auto& [players, title, detail] :
         {std::tuple{"1 player", "10/9", "9 of 10 words solved"},
          {"2 players", "Red wins!", "Red solved the most words.\nWords solved"},
          {"4 players", "Red wins!", "Red solved the most words.\nWords solved"}}) {
        game.load("HangmanMenu");
        game.press(players);
        game.press("Shapes");
        EXPECT_TRUE(game.shows("SHAPES"));
        const Match& match = game.the<S_GameManager>().match();
        for (int word = 0; word < wordsInGame; ++word) {
            ASSERT_TRUE(game.waitUntil([&] { return game.canPress("key A"); }));
            const bool solves = word > 0;
            for (char letter = 'A'; match.wordsLeft() == wordsInGame - word; ++letter)
                if ((match.word().find(letter) != std::string::npos) == solves)
                    game.press(std::string("key ") + letter);
        }
        EXPECT_TRUE(game.waitForText(title));
        EXPECT_TRUE(game.shows(detail)) << players;
        for (const ui::ScoreChip* chip : scene().findAll<ui::ScoreChip>())
            EXPECT_EQ(chip->turn, ui::ScoreChip::Turn::None) << players << ": it is no one's turn";
        game.press("Menu");
    }
    EXPECT_TRUE(game.errors().empty());
}

} // namespace
} // namespace thistlecap::hangman
