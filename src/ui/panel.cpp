#include "ui/panel.h"

#include "engine/render/stage.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::ui {
namespace {

constexpr float titleHeight = 144;
constexpr float titleInset = 80;

float titleWidth(Vec2 cardSize) {
    return std::min(cardSize.x - 2 * titleInset, 860.f);
}

} // namespace

Panel::Panel(std::string title, Vec2 size, Tint tint) {
    const auto paintVeil = [](Painter& painter) {
        painter.box({.size = stage().size + 4.f}, 0, ink.withAlpha(0.72f));
    };
    veil_ = drawing(object(), "veil", paintVeil).object();
    veil_->add<TouchArea>();
    card_ = drawing(object(), "card", [this](Painter& painter) { paintCard(painter); }).object().at(0, -30);
    title_ = label(*card_, {}, Vec2(0), {.size = 84});
    card_->add<PopIn>();
    setTitle(std::move(title), tint);
    resize(size);
}

void Panel::setTitle(std::string title, Tint tint) {
    tint_ = tint;
    title_->text = std::move(title);
    title_->style.color = textOn(tint.top);
}

void Panel::resize(Vec2 size) {
    size_ = size;
    title_->object().at(0, size.y / 2);
    title_->style.width = titleWidth(size) - 70;
}

Button& Panel::addCloseButton(Action onClose) {
    Button& made = iconButton(
        *card_, "close", size_ / 2.f - 14.f, [this] { close(); }, red);
    made.clicked.add(std::move(onClose));
    return made;
}

void Panel::paintCard(Painter& painter) const {
    paintSlab(painter, {.size = size_}, 60, cream, 18);
    paintGlossySlab(painter, {{0, size_.y / 2}, {titleWidth(size_), titleHeight}}, 46, tint_, 13);
}

Panel& panel(Scene& scene, std::string title, Vec2 size, Tint tint) {
    return canvas(scene, title + " panel", order::panels).hide().add<Panel>(title, size, tint);
}

} // namespace thistlecap::ui
