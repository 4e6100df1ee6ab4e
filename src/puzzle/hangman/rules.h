#pragma once

#include <string>
#include <vector>

namespace thistlecap::hangman {

inline constexpr int wordsInGame = 10;
/// The pictures of the hangman. The miss after the last one loses the word.
inline constexpr int stages = 7;

/// A game of ten words: the word in play, whose turn it is, and who solved what.
class Match {
public:
    enum class Verdict { Refused, AlreadyShown, Hit, Solved, Miss, RepeatedMiss, Lost };

    explicit Match(int players) : players_(players) {}

    /// Puts a word, in capitals, in play.
    void begin(std::string word);
    Verdict CheckLetterInWord(char letter);

    const std::string& word() const { return word_; }
    /// The word, with '_' for each hidden letter.
    const std::string& shown() const { return shown_; }
    const std::string& wrongLetters() const { return wrongLetters_; }
    int fault() const { return static_cast<int>(wrongLetters_.size()); }

    int players() const { return players_; }
    int playerToMove() const { return playerToMove_; }
    /// For each word that has ended, the player who solved it, or 0.
    const std::vector<int>& solvers() const { return solvers_; }
    int wordsLeft() const { return wordsInGame - static_cast<int>(solvers_.size()); }
    std::vector<int> scores() const;

private:
    Verdict miss(char letter);
    void endWord(int solver);
    void passTurn() { playerToMove_ = playerToMove_ % players_ + 1; }

    int players_;
    int playerToMove_ = 1;
    std::string word_;
    std::string shown_;
    std::string wrongLetters_;
    std::vector<int> solvers_;
    bool isEnding_ = true;
};

} // namespace thistlecap::hangman
