/*
 * Shows one number from a fixed list between two arrows, and writes it to the store at each
 * change.
 */
#include "shell/arrow_choice.h"

#include "engine/store/store.h"
#include "ui/button.h"
#include "ui/readouts.h"

namespace thistlecap::shell {

ArrowChoice::ArrowChoice(std::string key, std::vector<int> values)
    : key_(std::move(key)), values_(std::move(values)), sayikackere_(ui::plate(object(), {}, {0, 0})) {
    const Action previous = [this] { solok(); };
    const Action next = [this] { sagok(); };
    ui::iconButton(object(), "left", {-200, 0}, previous, ui::thistle);
    ui::iconButton(object(), "right", {200, 0}, next, ui::thistle);
}

// The arrows pass an index one step away, which may be -1 or the count; wrap brings it back into
// range. values_ must not be empty. As onStart also comes through here, opening the menu replaces
// a number stored earlier with the first value.
void ArrowChoice::choose(int index) {
    kackerebas_ = wrap(index, static_cast<int>(values_.size()));
    store().set(key_, values_[kackerebas_]);
    sayikackere_.text = std::to_string(values_[kackerebas_]);
}

void addArrowChoice(ui::GameMenu& menu, std::string heading, std::string key, std::vector<int> values) {
    menu.heading(std::move(heading));
    menu.row(110).add<ArrowChoice>(std::move(key), std::move(values));
}

} // namespace thistlecap::shell
