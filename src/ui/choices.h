#pragma once

#include "engine/widgets/dropdown.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "ui/button.h"

// Controls that hold a value.
namespace thistlecap::ui {

/// A button that is yellow while it is on.
Toggle& toggleButton(Object& parent, std::string caption, Vec2 place, bool on, ButtonStyle style = {});
/// A row of toggle buttons, `width` wide in all, of which one is on. `onChoice` hears of each change.
std::vector<Ref<Toggle>> choiceRow(Object& parent, const std::vector<std::string>& captions, Vec2 place,
                                   float width, int chosen, std::function<void(int)> onChoice);
/// A square that shows a tick while it is on.
Toggle& checkBox(Object& parent, std::string name, Vec2 place, bool on = false);
/// A track with a knob, from 0 to 1 until its `min` and `max` are changed.
Slider& slider(Object& parent, std::string name, Vec2 place, float length, Tint tint = thistle);
Dropdown& dropdown(Object& parent, std::string name, Vec2 place, std::vector<std::string> options,
                   int chosen = 0, ButtonStyle style = {});

} // namespace thistlecap::ui
