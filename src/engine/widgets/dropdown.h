#pragma once

#include "engine/widgets/button.h"

#include <string>

namespace thistlecap {

/// A button, under a canvas, that opens a list of options over everything else. A tap beside the list closes
/// it.
class Dropdown : public Button {
public:
    Dropdown(Vec2 size, std::vector<std::string> options, int value = 0);

    std::vector<std::string> options;
    Signal<int> changed; ///< Fires on every change, by a tap or by `set`.
    /// Gives a row of the open list its look. The row is named as its option, and has a Button of the
    /// dropdown's size.
    std::function<void(Object& row, int index)> dressRow;

    /// The index of the chosen option.
    int value() const { return value_; }
    /// The chosen option; empty if there is none.
    std::string caption() const;
    /// Chooses an option; the index is held within the list.
    void set(int index);

    bool isOpen() const { return static_cast<bool>(list_); }
    /// Shows the list below the button, or as near to that as the screen allows.
    void open();
    void close();

private:
    void activate() override { open(); }
    void onDisable() override;
    void addRow(int index, Vec2 place);

    int value_ = 0;
    Ref<Object> list_;
};

} // namespace thistlecap
