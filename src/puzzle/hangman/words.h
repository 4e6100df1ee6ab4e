#pragma once

#include <array>
#include <string>
#include <vector>

namespace thistlecap::hangman {

/// The categories by index. Each name is also the stored key that says that it is chosen, and, but for
/// "all", a list in assets/hangman/words.
inline constexpr std::array categories{"all",  "animal", "color",  "fruit", "job",
                                       "food", "sport",  "brands", "shapes"};
inline constexpr int allWords = 0;

inline constexpr const char* playersKey = "playersayisi";

struct Word {
    std::string text; ///< In capitals.
    int tip = 0;      ///< Its category.
};

std::vector<Word> wordsOf(int category);

void storeCategory(int category);
/// All words, if none is stored.
int storedCategory();

std::string inCapitals(std::string text);

} // namespace thistlecap::hangman
