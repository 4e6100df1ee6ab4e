/*
 * Tests hangman first on the bare Match, where each guess returns a verdict and may move the turn,
 * and then on the running game, where the screen has to agree with that Match. The game tests read
 * the word from the Match in S_GameManager to choose letters that are sure to hit or miss. They
 * wait for the keyboard before guessing, because a new word does not take letters at once.
 */
#include "driver/driver.h"
#include "puzzle/hangman/manager.h"
#include "ui/button.h"

#include <gmock/gmock.h>

namespace thistlecap::hangman {
namespace {

using enum Match::Verdict;

TEST(HangmanRules, HitsKeepTheTurnAndALowerCaseLetterCountsOnce) {
    Match match(2);
    match.begin("YO-YO A");
    EXPECT_EQ(match.shown(), "__-__ _");
    // A hit or a letter already shown keeps the turn, while a miss passes it, and so does
    // repeating a miss: Z takes it from 1 to 2 and z back to 1. Solving passes it too, and a guess
    // after that is refused without moving it.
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
    // Seat 2 guessed the last letter, so the whole word counts for it, although seat 1 found the
    // Y.
    EXPECT_THAT(match.scores(), testing::ElementsAre(0, 1));
}

TEST(HangmanRules, ALostWordPassesTheTurnTwiceAndTenWordsAreAll) {
    Match match(3);
    for (int word = 0; word < wordsInGame; ++word) {
        match.begin("Z");
        for (const char letter : std::string_view("ABCDEF"))
            EXPECT_EQ(match.CheckLetterInWord(letter), Miss);
        EXPECT_EQ(match.CheckLetterInWord('G'), Lost);
        // Seven misses pass the turn seven times and the loss passes it once more, so each word
        // moves it by 8 seats. After the first word that is 8 % 3 + 1 = seat 3.
        EXPECT_EQ(match.playerToMove(), (word + 1) * 8 % 3 + 1);
    }
    // Beginning an eleventh word does not reopen the game: even its right letter is refused.
    match.begin("Z");
    EXPECT_EQ(match.CheckLetterInWord('Z'), Refused);
}

/// The seat that the ringed chip and the colour of the keys on the screen say is to move, or 0 if they
/// disagree.
int seatShownToMove(const Match& match) {
    int shown = 0;
    for (const ui::ScoreChip* chip : scene().findAll<ui::ScoreChip>())
        for (int seat = 1; seat <= match.players(); ++seat)
            if (chip->tint == ui::playerTint(seat) && chip->turn == ui::ScoreChip::Turn::Mine)
                shown = shown == 0 ? seat : -1;
    if (shown < 0)
        return 0;
    // If no chip is ringed, shown is still 0 here, and both ways out of this loop then return 0.
    for (const Button* key : scene().findAll<Button>())
        if (key->object().name.starts_with("key ") && ui::faceOf(*key).style.tint != ui::playerTint(shown))
            return 0;
    return shown;
}

TEST(HangmanGame, SeatOneStartsAndTheTurnGoesRoundThroughTheWordsInSeatOrder) {
    struct Case {
        int players;
        std::array<int, 3> afterMissMissHit;
        int solver;
        int afterSolved; ///< Who starts the second word.
        int afterLost;   ///< Who starts the third, after seven misses lose the second.
    };
    Driver game;
    // With three players two misses bring seat 3, who hits, solves and hands over to seat 1.
    // Losing the next word moves the turn 8 seats on from there, to seat 3. With two or four
    // players 8 seats are whole rounds, so whoever starts the second word starts the third as
    // well.
    for (const Case& each : {Case{2, {2, 1, 1}, 1, 2, 2}, {3, {2, 3, 3}, 3, 1, 3}, {4, {2, 3, 3}, 3, 4, 4}}) {
        SCOPED_TRACE(each.players);
        game.load("HangmanMenu");
        game.press(std::to_string(each.players) + " players");
        game.press("Fruit");
        // The reference belongs to the scene just loaded, so it is taken anew for each number of
        // players.
        const Match& match = game.the<S_GameManager>().match();
        // Gives the seat by the rules, after checking that the chips and keys show the same one.
        const auto shownAfterAWhile = [&] {
            game.wait(0.6f);
            EXPECT_EQ(seatShownToMove(match), match.playerToMove());
            return match.playerToMove();
        };
        // Once the keyboard is up, a letter that is in the word and not yet shown, or one that is in neither
        // the word nor the misses.
        const auto guess = [&](bool inWord) {
            ASSERT_TRUE(game.waitUntil([] { return scene().find<S_KeyClicked>() != nullptr; }));
            for (char letter = 'A'; letter <= 'Z'; ++letter)
                if ((match.word().find(letter) != std::string::npos) == inWord &&
                    (match.shown() + match.wrongLetters()).find(letter) == std::string::npos)
                    return game.press(std::string("key ") + letter);
        };

        EXPECT_EQ(shownAfterAWhile(), 1);
        for (int step = 0; step < 3; ++step) {
            guess(step == 2);
            EXPECT_EQ(shownAfterAWhile(), each.afterMissMissHit[step]) << "step " << step;
        }
        // wordsLeft falls as soon as the word is solved, which ends the loop before a guess could
        // go to the next word.
        while (match.wordsLeft() == wordsInGame)
            guess(true);
        EXPECT_EQ(match.solvers().front(), each.solver);
        EXPECT_EQ(shownAfterAWhile(), each.afterSolved);
        for (int miss = 0; miss < stages; ++miss)
            guess(false);
        // A lost word is entered with solver 0, which is no seat.
        EXPECT_EQ(match.solvers().back(), 0);
        EXPECT_EQ(shownAfterAWhile(), each.afterLost);
        ASSERT_TRUE(
            game.waitUntil([&] { return match.wordsLeft() == wordsInGame - 2 && match.fault() == 0; }));
        // Read at once, without the 0.6 s that the other checks allow, so the colours must already
        // be right when the word appears.
        EXPECT_EQ(seatShownToMove(match), each.afterLost) << "as the third word comes";
    }
    EXPECT_TRUE(game.errors().empty());
}

TEST(HangmanWords, EveryWordCanBeTypedAndFitsTheCard) {
    // Three to fourteen characters, beginning with a letter. Spaces and hyphens may follow, as
    // they are shown from the start and need no key.
    for (const Word& word : wordsOf(allWords))
        EXPECT_THAT(word.text, testing::MatchesRegex("[A-Z][A-Z -]{2,13}"));
}

TEST(HangmanGame, TenWordsLeadToARatingOrAWinner) {
    Driver game;
    for (const auto& [players, title, detail, headed] :
         {std::tuple{"1 player", "10/9", "9 of 10 words solved", false},
          {"2 players", "Red wins!", "Red solved the most words.", true},
          {"4 players", "Red wins!", "Red solved the most words.", true}}) {
        game.load("HangmanMenu");
        game.press(players);
        game.press("Shapes");
        EXPECT_TRUE(game.shows("SHAPES"));
        const Match& match = game.the<S_GameManager>().match();
        for (int word = 0; word < wordsInGame; ++word) {
            ASSERT_TRUE(game.waitUntil([&] { return game.canPress("key A"); }));
            // The first word is lost on purpose and the other nine are solved. The loss moves the
            // turn 8 seats, back to seat 1 with two or four players. Seat 1 then solves five of
            // the nine against four, or three against two each, so red wins without a tie.
            const bool solves = word > 0;
            // The loop ends when the word does, since wordsLeft then drops below wordsInGame -
            // word.
            for (char letter = 'A'; match.wordsLeft() == wordsInGame - word; ++letter)
                if ((match.word().find(letter) != std::string::npos) == solves)
                    game.press(std::string("key ") + letter);
        }
        EXPECT_TRUE(game.waitForText(title));
        EXPECT_TRUE(game.shows(detail)) << players;
        EXPECT_EQ(game.shows("Words solved"), headed) << players;
        for (const ui::ScoreChip* chip : scene().findAll<ui::ScoreChip>())
            EXPECT_EQ(chip->turn, ui::ScoreChip::Turn::None) << players << ": it is no one's turn";
        game.press("Menu");
    }
    EXPECT_TRUE(game.errors().empty());
}

} // namespace
} // namespace thistlecap::hangman
