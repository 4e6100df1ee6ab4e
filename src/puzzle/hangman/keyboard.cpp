/*
 * Lays out the letters in three centred rows and reports each click through `typed`. A clicked key
 * hides itself; the owner brings the keys back with `showAllKeys`, and blocks or recolours them
 * all at once through the list that the constructor fills.
 */
#include "puzzle/hangman/keyboard.h"

#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::hangman {
namespace {

constexpr int letters = 26;
constexpr int keysInRow = 9;
constexpr Vec2 pitch{158, 136};
constexpr Vec2 keySize{144, 114};

Vec2 placeOfKey(int index) {
    const int row = index / keysInRow;
    // The last row holds the 8 keys that remain of 26 after two rows of 9, and is centred by that
    // number.
    const int inRow = std::min(keysInRow, letters - row * keysInRow);
    return {ui::spread(index % keysInRow, inRow, pitch.x), -ui::spread(row, 3, pitch.y)};
}

} // namespace

S_KeyClicked::S_KeyClicked() {
    // One guess at a time: a second hand must not guess for the player on turn.
    object().add<TouchArea>(Vec2(keysInRow, 3) * pitch).oneFingerAtATime = true;
    // These shadows belong to the keyboard and not to the keys, so the place of a used letter
    // stays visible.
    object().add<Drawing>([](Painter& painter) {
        for (int index = 0; index < letters; ++index)
            painter.box({placeOfKey(index) - Vec2(0, 6), keySize - 8.f}, 32, ui::ink.withAlpha(0.6f));
    });
    for (int index = 0; index < letters; ++index) {
        const char letter = static_cast<char>('A' + index);
        Button& key = ui::button(object(), {letter}, placeOfKey(index), {},
                                 {.size = keySize, .textSize = 76, .sound = {}});
        key.object().name = std::string("key ") + letter;
        key.clicked.add([this, &key, letter] {
            // The key hides before the signal goes out, so a listener that shows all keys again
            // has the last word.
            key.object().hide();
            typed(letter);
        });
        harflar_.emplace_back(key);
    }
}

void S_KeyClicked::showAllKeys() {
    for (const Ref<Button>& key : harflar_)
        key->object().show();
}

void S_KeyClicked::setLocked(bool locked) {
    // Hidden keys are included, so a key that comes back later has the same state as the others.
    for (const Ref<Button>& key : harflar_)
        key->interactable = !locked;
}

void S_KeyClicked::setTint(Tint tint) {
    for (const Ref<Button>& key : harflar_)
        ui::faceOf(*key).style.tint = tint;
}

} // namespace thistlecap::hangman
