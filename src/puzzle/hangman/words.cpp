/*
 * Loads the word lists and remembers the chosen category in the store.
 */
#include "puzzle/hangman/words.h"

#include "engine/platform/assets.h"
#include "engine/store/store.h"

#include <fmt/core.h>

#include <sstream>

namespace thistlecap::hangman {

std::vector<Word> wordsOf(int category) {
    std::vector<Word> words;
    // Index 0 stands for all the lists and has none of its own. A list that can't be read falls
    // back to its category's name, so "animal" would give the single word "ANIMAL".
    for (int tip = 1; tip < std::ssize(categories); ++tip) {
        if (category != allWords && category != tip)
            continue;
        std::istringstream list(
            readAsset(fmt::format("hangman/words/{}.txt", categories[tip])).value_or(categories[tip]));
        for (std::string line; std::getline(list, line);)
            words.push_back({inCapitals(line), tip});
    }
    return words;
}

void storeCategory(int category) {
    // Every key is written, so that the previous choice is cleared.
    for (int each = 0; each < std::ssize(categories); ++each)
        store().set(categories[each], each == category ? 1 : 0);
}

int storedCategory() {
    // If several keys hold 1, the first in this order wins.
    for (const int category : {allWords, 1, 2, 3, 8, 6, 4, 7, 5})
        if (store().getInt(categories[category]) == 1)
            return category;
    return allWords;
}

std::string inCapitals(std::string text) {
    for (char& letter : text)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

} // namespace thistlecap::hangman
