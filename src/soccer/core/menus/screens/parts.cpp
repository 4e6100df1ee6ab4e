/*
 * Builds the pieces that the soccer screens share: a titled canvas, buttons, the coin purse, skill
 * bars and a painted half pitch. The button helpers lean on one another, so `cardButton` goes
 * through `textButton` to `named`, which strips the sound and the greying before a controller
 * binds the button. The purse polls the balance, while a skill bar is filled once from the team's
 * settings and is then its caller's to update.
 */
#include "soccer/core/menus/screens/parts.h"

#include "soccer/core/formations.h"
#include "soccer/core/menus/goods.h"
#include "ui/paint.h"

namespace thistlecap::soccer {
namespace {

/// Keeps a chip showing the player's coins.
class Balance : public Component {
public:
    explicit Balance(ui::ScoreChip& chip) : chip_(chip) {
        // Written straight to the label, or the chip would bounce as the screen opens.
        chip.label().text = std::to_string(availableMoney());
    }

private:
    // Asks for the balance anew on each frame, so code that spends or adds coins need not tell the
    // purse.
    void onFrame() override { chip_.set(availableMoney()); }

    ui::ScoreChip& chip_;
};

} // namespace

Object& titledScreen(Scene& scene, std::string title) {
    ui::backdrop(scene);
    Object& canvas = ui::canvas(scene);
    ui::label(canvas, std::move(title), {0, 460}, ui::titleText).style.size = 100;
    return canvas;
}

Button& named(std::string name, Button& button) {
    button.object().name = std::move(name);
    ui::ButtonFace& face = ui::faceOf(button);
    // A caller that wants a locked button to turn grey must set `greysOut` again after this, as
    // the setup screen does for "Btn-Start".
    face.style.sound = {};
    face.greysOut = false;
    return button;
}

Button& textButton(Object& parent, std::string name, std::string caption, Vec2 place, ui::ButtonStyle style) {
    return named(std::move(name), ui::button(parent, std::move(caption), place, {}, std::move(style)));
}

Button& cardButton(Object& parent, std::string name, Vec2 place, Vec2 size) {
    return textButton(parent, std::move(name), {}, place, {.size = size, .tint = ui::cream});
}

Object& frontOf(const Button& button) {
    return ui::faceOf(button).object();
}

Button& backButton(Object& canvas) {
    return named("Btn-Back", ui::cornerButton(canvas, "back", Anchor::topLeft, {}));
}

Object& purse(Object& canvas) {
    Object& corner = ui::pinned(canvas, Anchor::topRight, {-purseSize.x / 2 - 36, -76}, "purse");
    auto& chip = corner.child("playerMoney").add<ui::ScoreChip>(Tint{white, white}, "common/coin", purseSize);
    corner.add<Balance>(chip);
    return corner;
}

ui::Bar& skillBar(Object& parent, const Skill& skill, int team, Rect area) {
    const float iconSize = 1.7f * area.size.y;
    ui::picture(parent, skill.icon, {area.min().x - 0.7f * iconSize, area.centre.y}, iconSize,
                skill.tint.side);
    auto& bar = parent.child(skill.name).at(area.centre).add<ui::Bar>(area.size, skill.tint.top);
    bar.track = mix(ui::cream.top, ui::cream.side, 0.4f);
    bar.amount = skill.shareOf(team);
    return bar;
}

void paintFormation(Painter& painter, int formation, int side, float width) {
    constexpr Color turf = rgb(0x35B56A);
    constexpr Color chalk = rgb(0xBDEBCD);
    // The board is drawn in the table's own units, for the left-hand team.
    constexpr Rect board{{-8, 0}, {19, 19}};
    // Its right edge is x = 0, the halfway line, and its left edge is x = -16.4, the goal line
    // that `goalArea` shares.
    constexpr Rect half{{-8.2f, 0}, {16.4f, 16.8f}};
    constexpr Rect goalArea{{-14.2f, 0}, {4.4f, 8}};
    constexpr float lineWidth = 0.24f;
    constexpr float discRadius = 1.4f;

    // At a width of 350, one table unit becomes 350 / 19, about 18.4. For side 2 the x scale is
    // negative, which mirrors the board.
    const Vec2 scale = Vec2(side == 1 ? 1 : -1, 1) * width / board.size;
    painter.push(-board.centre * scale, 0, scale);
    ui::paintWell(painter, board, 1.6f, turf);
    painter.boxOutline(half, 0.5f, lineWidth, chalk);
    painter.boxOutline(goalArea, 0.1f, lineWidth, chalk);
    painter.arc({0, 0}, 3, lineWidth, 90, 270, chalk);
    painter.pop();

    // The discs are painted after the pop, so the mirroring moves their places but does not flip
    // their own drawing. Their radius takes `scale.y` because `scale.x` is negative for side 2.
    for (int slot = 0; slot < FormationManager::slots; ++slot) {
        const Vec2 place = FormationManager::getPositionInFormation(formation, slot);
        const Vec2 onBoard = place - Vec2(0, FormationManager::yFixer) - board.centre;
        ui::paintPuck(painter, onBoard * scale, discRadius * scale.y, ui::playerTint(side));
    }
}

} // namespace thistlecap::soccer
