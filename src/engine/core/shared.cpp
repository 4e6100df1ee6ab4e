/*
 * Keeps lazily made values, one per type, in slots of the running application, which is reached
 * through one pointer. A type's slot number lasts for the whole process, while its value dies with
 * the application.
 */
#include "engine/core/shared.h"

#include "engine/core/log.h"

#include <utility>

namespace thistlecap {
namespace {

SharedValues* current = nullptr;

} // namespace

SharedValues::SharedValues() {
    if (current)
        log::fatal("only one application can run at a time");
    current = this;
}

SharedValues::~SharedValues() {
    // Newest first, since a value may lean on those that it met while it was made.
    while (!owned_.empty()) {
        // Copied and removed first, because a destructor may ask for another shared value and so
        // add to `owned_`; the loop then destroys that one too.
        const Owned last = owned_.back();
        owned_.pop_back();
        last.destroy(values_[last.slot]);
        values_[last.slot] = nullptr;
    }
    // Cleared last, so that destructors above can still reach shared values.
    current = nullptr;
}

std::size_t SharedValues::newSlot() {
    static std::size_t count = 0;
    return count++;
}

void* SharedValues::find(std::size_t slot) {
    if (!current)
        log::fatal("no application is running");
    return slot < current->values_.size() ? current->values_[slot] : nullptr;
}

void SharedValues::keep(std::size_t slot, void* value, Deleter destroy) {
    if (slot >= current->values_.size())
        current->values_.resize(slot + 1);
    current->values_[slot] = value;
    current->owned_.push_back({slot, destroy});
}

} // namespace thistlecap
