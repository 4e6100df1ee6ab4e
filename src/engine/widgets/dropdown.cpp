/*
 * Opens the list as an object of its own in the scene, on a canvas one order above the button's.
 * `list_` is both the handle and the sign that it is open. Since the list is not a child of the
 * button, `onDisable` has to close it.
 */
#include "engine/widgets/dropdown.h"

#include "engine/input/picking.h"
#include "engine/render/canvas.h"
#include "engine/render/stage.h"
#include "engine/scene/scene.h"

namespace thistlecap {

Dropdown::Dropdown(Vec2 size, std::vector<std::string> options, int value)
    : Button(size), options(std::move(options)) {
    set(value);
}

std::string Dropdown::caption() const {
    return value_ < std::ssize(options) ? options[value_] : std::string();
}

void Dropdown::set(int index) {
    // With no options the inner part gives -1 and the outer raises it to 0, for which `caption`
    // returns an empty string.
    index = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    if (std::exchange(value_, index) != index)
        changed(index);
}

void Dropdown::open() {
    if (isOpen())
        return;
    const int count = static_cast<int>(options.size());
    const Vec2 origin = object().position();
    const float rowHeight = area().shape.bounds.size.y * std::abs(object().scale().y);
    // The highest the first row must start for the last to fit: with a stage 1000 high and 4 rows
    // of 100 it is -150, so the last row's centre is at -450 and its edge at -500.
    const float lowestStart = -stage().size.y / 2 + (count - 0.5f) * rowHeight;
    const float firstY = std::max(origin.y - rowHeight, lowestStart);
    const Canvas* canvas = canvasOf(object());

    scene().assemble([&] {
        list_ = scene().add(object().name + " list");
        list_->add<Canvas>(canvas ? canvas->order + 1 : 0);
        list_->child("outside").add<Button>(TouchArea::everywhere).clicked.add(*this, [this] { close(); });
        for (int index = 0; index < count; ++index)
            addRow(index, {origin.x, firstY - index * rowHeight});
    });
}

void Dropdown::addRow(int index, Vec2 place) {
    Object& row = list_->child(options[index]).at(place).scaled(glm::abs(object().scale()));
    row.add<Button>(area().shape).clicked.add(*this, [this, index] {
        // Closed first, so that handlers of `changed` find `isOpen()` false.
        close();
        set(index);
    });
    if (dressRow)
        dressRow(row, index);
}

void Dropdown::close() {
    if (list_)
        std::exchange(list_, nullptr)->hide().destroy();
}

void Dropdown::onDisable() {
    close();
    Button::onDisable();
}

} // namespace thistlecap
