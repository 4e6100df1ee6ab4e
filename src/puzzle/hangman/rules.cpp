/*
 * Keeps the turn, the faults and the outcomes of a game. begin() puts a word in play and
 * CheckLetterInWord() answers one letter at a time; a hit keeps the turn, while a miss passes it
 * on. Once a word is solved or lost, its outcome is recorded and letters are refused until the
 * next begin().
 */
#include "puzzle/hangman/rules.h"

#include <algorithm>

namespace thistlecap::hangman {

void Match::begin(std::string word) {
    shown_ = word_ = std::move(word);
    std::ranges::replace_if(
        shown_, [](char letter) { return letter != ' ' && letter != '-'; }, '_');
    wrongLetters_.clear();
    isEnding_ = false;
}

Match::Verdict Match::CheckLetterInWord(char letter) {
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (isEnding_ || wordsLeft() == 0)
        return Verdict::Refused;
    if (shown_.find(letter) != std::string::npos)
        return Verdict::AlreadyShown;
    if (word_.find(letter) == std::string::npos)
        return miss(letter);
    for (std::size_t place = 0; place < word_.size(); ++place)
        if (word_[place] == letter)
            shown_[place] = letter;
    if (shown_ != word_)
        return Verdict::Hit;
    // The player goes in by value before endWord() passes the turn, so the solver gets the credit.
    endWord(playerToMove_);
    return Verdict::Solved;
}

Match::Verdict Match::miss(char letter) {
    passTurn();
    if (wrongLetters_.find(letter) != std::string::npos)
        return Verdict::RepeatedMiss;
    // A repeated wrong letter has cost the turn but adds no fault. With stages at 7, the seventh
    // different one loses.
    wrongLetters_ += letter;
    if (fault() < stages)
        return Verdict::Miss;
    endWord(0);
    return Verdict::Lost;
}

// The turn passes here too, so a lost word moves it on twice.
void Match::endWord(int solver) {
    solvers_.push_back(solver);
    isEnding_ = true;
    passTurn();
}

std::vector<int> Match::scores() const {
    std::vector<int> all;
    for (int player = 1; player <= players_; ++player)
        all.push_back(static_cast<int>(std::ranges::count(solvers_, player)));
    return all;
}

} // namespace thistlecap::hangman
