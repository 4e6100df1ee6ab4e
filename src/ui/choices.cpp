/*
 * Builds the controls that hold a choice: toggles, rows of them, check boxes, sliders and
 * dropdowns. Each takes its behaviour from an engine widget and its look from dress or a drawing.
 * A face does not follow the widget's value by itself, so listeners on changed restyle it, and the
 * toggles also show their first state by a direct call.
 */
#include "ui/choices.h"

#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::ui {

Toggle& toggleButton(Object& parent, std::string caption, Vec2 place, bool on, ButtonStyle style) {
    auto& toggle = parent.child(caption).at(place).add<Toggle>(style.size, on);
    // Replaces whatever sound the caller's style has.
    style.sound = "common/toggle";
    ButtonFace& face = dress(toggle, ButtonFace::Form::Slab, std::move(caption), std::move(style));
    const auto showState = [&face](bool isOn) { face.style.tint = isOn ? yellow : plum; };
    toggle.changed.add(face, showState);
    showState(on);
    return toggle;
}

std::vector<Ref<Toggle>> choiceRow(Object& parent, const std::vector<std::string>& captions, Vec2 place,
                                   float width, int chosen, std::function<void(int)> onChoice) {
    constexpr float gap = 20;
    const int count = static_cast<int>(captions.size());
    // One gap is added to the width because the last button has none after it. For 3 captions in
    // 700 the pitch is 240 and a button 220 wide: 3 * 220 + 2 * 20 = 700.
    const float pitch = (width + gap) / static_cast<float>(count);
    Object& row = parent.child("choices").at(place).add<ToggleGroup>().object();
    std::vector<Ref<Toggle>> toggles;
    for (int i = 0; i < count; ++i) {
        Toggle& toggle = toggleButton(row, captions[i], {spread(i, count, pitch), 0}, i == chosen,
                                      {.size = {pitch - gap, 110}, .textSize = 48});
        // A toggle that goes off reports a change as well, so just the one that comes on is passed
        // on. The starting choice is set before this listener exists and is not reported through
        // it.
        toggle.changed.add([onChoice, i](bool on) {
            if (on && onChoice)
                onChoice(i);
        });
        toggles.emplace_back(toggle);
    }
    return toggles;
}

// The touch area, 130, is larger than the box drawn, 104.
Toggle& checkBox(Object& parent, std::string name, Vec2 place, bool on) {
    auto& toggle = parent.child(std::move(name)).at(place).add<Toggle>(Vec2(130), on);
    ButtonFace& face =
        dress(toggle, ButtonFace::Form::Slab, {}, {.size = Vec2(104), .sound = "common/toggle"});
    const auto showState = [&face](bool isOn) {
        face.style.tint = isOn ? green : plum;
        face.style.icon = isOn ? Picture("icons/check") : Picture();
    };
    toggle.changed.add(face, showState);
    showState(on);
    return toggle;
}

Slider& slider(Object& parent, std::string name, Vec2 place, float length, Tint tint) {
    auto& made = parent.child(std::move(name)).at(place).add<Slider>(Vec2(length, 116));
    made.object().add<Drawing>([&made, tint](Painter& painter) {
        // The well is longer than the knob's travel by its own height, 44, which leaves room for
        // the rounded ends of radius 22.
        paintWell(painter, {.size = {made.travel + 44, 44}}, 22);
        paintPuck(painter, {made.knobX(), 0}, made.held() ? 52 : 46, made.usable() ? tint : stone);
    });
    return made;
}

Dropdown& dropdown(Object& parent, std::string name, Vec2 place, std::vector<std::string> options, int chosen,
                   ButtonStyle style) {
    auto& made =
        parent.child(std::move(name)).at(place).add<Dropdown>(style.size, std::move(options), chosen);
    // The style is copied here, before the arrow is set below, so the rows do not get the arrow.
    // The row of the current value is yellow.
    made.dressRow = [&made, style](Object& row, int index) {
        ButtonStyle rowStyle = style;
        rowStyle.tint = index == made.value() ? yellow : cream;
        dress(*row.get<Button>(), ButtonFace::Form::Slab, row.name, rowStyle);
    };
    style.icon = "icons/down";
    ButtonFace& face = dress(made, ButtonFace::Form::Slab, made.caption(), style);
    // The face keeps its own copy of the caption, so it is set again after each choice.
    made.changed.add(face, [&face, &made](int) { face.setCaption(made.caption()); });
    return made;
}

} // namespace thistlecap::ui
