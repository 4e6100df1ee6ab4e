/*
 * Makes the buttons and draws their faces. The control on the parent object takes the touches,
 * while a ButtonFace on a child reads its state each frame, so that squashing the face leaves the
 * touch area alone. The factories add the control, call dress to give it a face and a click sound,
 * and then connect the caller's action where there is one.
 */
#include "ui/button.h"

#include "engine/scene/game_time.h"
#include "ui/paint.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::ui {
namespace {

constexpr float clickVolume = 0.35f;
constexpr float depth = 10;
constexpr float iconGap = 14;
constexpr float roundRadius = 56;
constexpr float roundReach = 64; // A finger need not hit a small button exactly.

} // namespace

ButtonFace::ButtonFace(Control& control, Form form, std::string caption, ButtonStyle style)
    : style(std::move(style)), control_(control), form_(form) {
    if (!caption.empty())
        setCaption(std::move(caption));
}

// The label is made with the first caption and reused after that.
void ButtonFace::setCaption(std::string caption) {
    if (!caption_)
        caption_ = label(object(), {}, Vec2(0));
    caption_->text = std::move(caption);
    dressCaption();
}

// Grey needs both greysOut and a control that is gone or not usable.
Tint ButtonFace::tint() const {
    return !greysOut || (control_ && control_->usable()) ? style.tint : stone;
}

float ButtonFace::iconSize() const {
    return caption_ ? 1.1f * style.textSize : 0.6f * std::min(style.size.x, style.size.y);
}

// Runs every late frame too, so that a change of tint or icon reaches the text. With the default
// style an icon takes 57.2 + 14 = 71.2, which leaves 360 - 44 - 71.2 = 244.8 for the text and
// moves it 35.6 to the right.
void ButtonFace::dressCaption() {
    if (!caption_)
        return;
    constexpr float padding = 22;
    const float iconRoom = style.icon ? iconSize() + iconGap : 0;
    caption_->style = {
        .size = style.textSize,
        .color = textOn(tint().top),
        .width = style.size.x - 2 * padding - iconRoom,
        .dieMark = style.dieMark,
    };
    caption_->object().localPosition.x = iconRoom / 2;
}

// A stiff spring in real time: quick to give way, with a small bounce on release.
void ButtonFace::onFrame() {
    constexpr float stiffness = 1100;
    constexpr float damping = 30;
    const float goal = control_ && control_->held() ? 1 : 0;
    // The speed is updated before the position that uses it, which keeps so stiff a spring
    // steadier than the reverse order.
    squashSpeed_ += (stiffness * (goal - squash_) - damping * squashSpeed_) * GameTime::frame;
    squash_ += squashSpeed_ * GameTime::frame;
    // Ends the last tiny swings, so that a released button comes fully to rest.
    if (std::abs(squash_) + std::abs(squashSpeed_) < 1e-3f)
        squash_ = squashSpeed_ = 0;
    object().at(0, -0.6f * depth * squash_).scaled({1 - 0.03f * squash_, 1 - 0.08f * squash_, 1});
}

void ButtonFace::draw(Painter& painter) const {
    // Fully pressed, the side shrinks from 10 to 4 while onFrame lowers the face by 6, so it seems
    // to sink into its base.
    const float side = depth * (1 - 0.6f * squash_);
    const float radius = std::min(style.size.x, style.size.y) / 2;
    switch (form_) {
    case Form::Slab:
        paintGlossySlab(painter, {.size = style.size}, std::min(36.f, 0.7f * radius), tint(), side);
        break;
    case Form::Round:
        paintCoin(painter, {0, 0}, radius, tint(), 0.7f * side);
        break;
    case Form::Puck:
        paintPuck(painter, {0, 0}, radius, tint());
        break;
    }
    // Icon and caption are centred as a pair. With the default size and a caption 200 wide, the
    // icon's centre is at -107 and the pair spans -135.6 to 135.6.
    const float iconX = caption_ ? -(caption_->size().x + iconGap) / 2 : 0;
    painter.picture(style.icon, {{iconX, 0}, Vec2(iconSize())}, textOn(tint().top));
}

ButtonFace& dress(Control& control, ButtonFace::Form form, std::string caption, ButtonStyle style) {
    auto& face =
        control.object().child("face").add<ButtonFace>(control, form, std::move(caption), std::move(style));
    // The sound is read from the style at each click, so it can be changed later.
    if (auto* clickable = dynamic_cast<Button*>(&control))
        clickable->clicked.add(face, [&face] { playEffect(face.style.sound, clickVolume); });
    return face;
}

// The control must have been given a face by dress.
ButtonFace& faceOf(const Control& control) {
    return *Ref(control.object().getInChildren<ButtonFace>());
}

Button& button(Object& parent, std::string caption, Vec2 place, Action onClick, ButtonStyle style) {
    auto& made = parent.child(caption).at(place).add<Button>(style.size + depth);
    dress(made, ButtonFace::Form::Slab, std::move(caption), std::move(style));
    made.clicked.add(std::move(onClick));
    return made;
}

// Touches count in a square of 128, around a disc 112 across.
Button& iconButton(Object& parent, std::string icon, Vec2 place, Action onClick, Tint tint) {
    auto& made = parent.child(icon).at(place).add<Button>(Vec2(2 * roundReach));
    dress(made, ButtonFace::Form::Round, {},
          {.size = Vec2(2 * roundRadius), .tint = tint, .icon = "icons/" + icon});
    made.clicked.add(std::move(onClick));
    return made;
}

Button& cornerButton(Object& canvas, std::string icon, Vec2 corner, Action onClick, int slot) {
    constexpr Vec2 margin{82, 76};
    // Turns a corner into the direction away from it: (0, 0) gives (1, 1), and (1, 1) gives (-1,
    // -1). There, slot 1 is offset by (-210, -76), as a slot is 128 wide and touch areas meet
    // without overlapping.
    const Vec2 inwards = Vec2(1) - 2.f * corner;
    Button& made = iconButton(canvas, std::move(icon), Vec2(0), std::move(onClick));
    made.object().add<Anchor>(corner,
                              inwards * (margin + Vec2(2 * roundReach * static_cast<float>(slot), 0)));
    return made;
}

Button& playerButton(Object& parent, int player, Vec2 place, float radius) {
    auto& made = parent.child("button " + std::to_string(player)).at(place).add<Button>(1.25f * radius);
    dress(made, ButtonFace::Form::Puck, {},
          {.size = Vec2(2 * radius), .tint = playerTint(player), .sound = {}});
    return made;
}

} // namespace thistlecap::ui
