#pragma once

#include "ui/button.h"

namespace thistlecap::hangman {

/// The 26 letter keys, named "key A" to "key Z". A pressed key is gone until the next word.
class S_KeyClicked : public Component {
public:
    S_KeyClicked();

    Signal<char> typed;

    void showAllKeys();
    void setLocked(bool locked);
    void setTint(Tint tint);

private:
    std::vector<Ref<Button>> harflar_;
};

} // namespace thistlecap::hangman
