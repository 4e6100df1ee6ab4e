/*
 * Keeps a group's toggles exclusive by walking the objects below the nearest group and switching
 * the others off.
 */
#include "engine/widgets/toggle.h"

namespace thistlecap {
namespace {

void collectToggles(const Object& object, std::vector<Toggle*>& toggles) {
    if (Toggle* toggle = object.get<Toggle>())
        toggles.push_back(toggle);
    // A group further down keeps its own toggles out of this one.
    for (const Object* child : object.children())
        if (!child->get<ToggleGroup>())
            collectToggles(*child, toggles);
}

} // namespace

void Toggle::set(bool on) {
    if (std::exchange(on_, on) == on)
        return;
    std::vector<Toggle*> members;
    if (const ToggleGroup* group = object().getInParents<ToggleGroup>(); group && on)
        collectToggles(group->object(), members);
    // Switching a member off collects no members, so the recursion goes one level deep.
    for (Toggle* member : members)
        if (member != this)
            member->set(false);
    changed(on);
}

void Toggle::activate() {
    const ToggleGroup* group = object().getInParents<ToggleGroup>();
    if (!on_ || !group || group->allowAllOff)
        set(!on_);
}

} // namespace thistlecap
