/*
 * Builds a modal card from nested objects: a veil behind, a parent that only scales, and on it the
 * card with one label for each title. `size_` and the list of titles decide the layout, so a
 * change to either ends in `placeTitles`, which moves the labels and rescales the card. The slabs
 * are painted from the same two through `edgeOf` and `titleWidth`, which keeps each text on its
 * slab.
 */
#include "ui/panel.h"

#include "engine/render/stage.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"

#include <algorithm>
#include <span>

namespace thistlecap::ui {
namespace {

constexpr float cornerRadius = 60;
constexpr float titleHeight = 144;
constexpr float titleInset = 80;
constexpr float footTitleGap = 80;
constexpr float sideTitleGap = 84;
constexpr float cardDrop = 30; ///< Sets a card with a title on its top edge alone in the middle.
constexpr float screenMargin = 16;

/// One edge of a card.
struct Edge {
    Vec2 middle;
    float length;
};

/// The edge beyond which sit those who read a text turned by so many quarter turns.
Edge edgeOf(Vec2 cardSize, int quarterTurns) {
    // Rounding removes the residue of sine and cosine, so that `across` picks exactly one side
    // length. A card of 840 by 620 gives (0, 310) and 840 for 0 turns, and (-420, 0) and 620 for
    // 1.
    const Vec2 up = glm::round(rotated({0, 1}, 90.f * static_cast<float>(quarterTurns)));
    const Vec2 across = glm::abs(up);
    return {up * glm::dot(across, cardSize / 2.f), glm::dot(Vec2(across.y, across.x), cardSize)};
}

float titleWidth(float edgeLength) {
    return std::min(edgeLength - 2 * titleInset, 860.f);
}

/// The angle that turns a text to those beyond an edge.
float angleOf(int quarterTurns) {
    return 90.f * static_cast<float>(quarterTurns);
}

} // namespace

Panel::Panel(std::string title, Vec2 size, Tint tint) {
    const auto paintVeil = [](Painter& painter) {
        painter.box({.size = stage().size + 4.f}, 0, ink.withAlpha(0.72f));
    };
    veil_ = drawing(object(), "veil", paintVeil).object();
    veil_->add<TouchArea>();
    fit_ = object().child("fit");
    card_ = drawing(*fit_, "card", [this](Painter& painter) { paintCard(painter); }).object();
    titles_.push_back({0, label(*card_, {}, Vec2(0), {.size = 84})});
    card_->add<PopIn>();
    setTitle(std::move(title), tint);
    resize(size);
}

float Panel::footTitleRoom() const {
    const bool footHasOne =
        std::ranges::any_of(titles_, [](const Title& title) { return title.quarterTurns == 2; });
    return footHasOne ? footTitleGap : 0;
}

float Panel::sideTitleRoom() const {
    const bool sideHasOne =
        std::ranges::any_of(titles_, [](const Title& title) { return title.quarterTurns % 2 == 1; });
    return sideHasOne ? sideTitleGap : 0;
}

Rect Panel::besideTitle(int quarterTurns, float depth) const {
    const Edge edge = edgeOf(size_, quarterTurns);
    const Vec2 inwards = -glm::normalize(edge.middle);
    const Vec2 extent = glm::abs(rotated({edge.length - 2 * cornerRadius, depth}, angleOf(quarterTurns)));
    // A title is centred on its edge, so half of its height lies on the card. At the foot of a
    // card 620 high, a depth of 104 puts the centre 72 + 20 + 52 = 144 above the edge, at y -166.
    return {edge.middle + inwards * (titleHeight / 2 + titleUnderside + depth / 2), glm::round(extent)};
}

void Panel::setTitle(std::string title, Tint tint) {
    tint_ = tint;
    for (const Title& each : titles_) {
        each.label->text = title;
        each.label->style.color = textOn(tint.top);
    }
}

void Panel::repeatTitle(std::vector<int> quarterTurns) {
    // The first title, on the top edge, stays and lends its text and style to the new ones.
    for (const Title& repeat : std::span(titles_).subspan(1))
        repeat.label->object().destroyNow();
    titles_.resize(1);
    for (const int turns : quarterTurns)
        titles_.push_back(
            {wrap(turns, 4), label(*card_, titles_[0].label->text, Vec2(0), titles_[0].label->style)});
    placeTitles();
}

void Panel::repeatTitleToSeats(Vec2 size) {
    std::vector<int> elsewhere = seatTurns();
    std::erase(elsewhere, 0);
    repeatTitle(elsewhere);
    // This comes after the titles are repeated, since both rooms are read from the list. With
    // seats at 0 and 2 turns, a size of 840 by 620 becomes 840 by 780.
    resize(size + 2.f * Vec2(sideTitleRoom(), footTitleRoom()));
}

void Panel::resize(Vec2 size) {
    size_ = size;
    placeTitles();
}

void Panel::placeTitles() {
    for (const Title& title : titles_) {
        const Edge edge = edgeOf(size_, title.quarterTurns);
        title.label->object().at(edge.middle).turned(angleOf(title.quarterTurns));
        title.label->style.width = titleWidth(edge.length) - 70;
    }
    // Titles at the top and the foot balance each other.
    card_->at(0, footTitleRoom() > 0 ? 0 : -cardDrop);
    // Half of a title stands out beyond its edge, so two opposite ones add one full height. A lone
    // top title gets the same allowance, which also covers the drop: 72 - 30 above and 30 below.
    const Vec2 reach = size_ + Vec2(sideTitleRoom() > 0 ? titleHeight : 0, titleHeight) + 2 * screenMargin;
    const Vec2 room = Stage::design / reach; // What every screen shows.
    fit_->scaled(std::min({1.f, room.x, room.y}));
}

Button& Panel::addCloseButton(Action onClose) {
    // The place is worked out from the size at this moment, so a later `resize` leaves the button
    // where it is.
    Button& made = iconButton(
        *card_, "close", size_ / 2.f - 14.f, [this] { close(); }, red);
    made.clicked.add(std::move(onClose));
    return made;
}

void Panel::paintCard(Painter& painter) const {
    paintSlab(painter, {.size = size_}, cornerRadius, cream, 18);
    for (const Title& title : titles_) {
        const Edge edge = edgeOf(size_, title.quarterTurns);
        painter.push(edge.middle, angleOf(title.quarterTurns));
        paintGlossySlab(painter, {.size = {titleWidth(edge.length), titleHeight}}, 46, tint_, 13);
        painter.pop();
    }
}

Panel& panel(Scene& scene, std::string title, Vec2 size, Tint tint) {
    return canvas(scene, title + " panel", order::panels).hide().add<Panel>(title, size, tint);
}

} // namespace thistlecap::ui
