#pragma once

#include "engine/audio/clip.h"
#include "engine/render/label.h"
#include "engine/widgets/button.h"
#include "ui/theme.h"

namespace thistlecap::ui {

struct ButtonStyle {
    Vec2 size{360, 116};
    Tint tint = thistle;
    Picture icon; ///< One of "icons/...": before the caption, or alone.
    float textSize = 52;
    bool dieMark = false; ///< For a caption read from across the table: a lone 6 or 9 is marked as on a die.
    Clip sound = "common/click"; ///< Played on a click while effects are on; {} for none.
};

/// The look of a button, on a child of it. It squashes while held, and turns grey while it cannot be used.
class ButtonFace : public Drawable {
public:
    enum class Form { Slab, Round, Puck };

    ButtonFace(Control& control, Form form, std::string caption, ButtonStyle style);

    ButtonStyle style; ///< Its tint and icon may be changed at any time.
    bool greysOut = true;

    void setCaption(std::string caption);
    void draw(Painter& painter) const override;

private:
    void onFrame() override;
    void onLateFrame() override { dressCaption(); }
    void dressCaption();
    Tint tint() const;
    float iconSize() const;

    Ref<Control> control_;
    Form form_;
    Ref<Label> caption_;
    float squash_ = 0;
    float squashSpeed_ = 0;
};

/// Gives a control a face.
ButtonFace& dress(Control& control, ButtonFace::Form form, std::string caption, ButtonStyle style);
/// The face of a button made here. What is added to its object squashes with it.
ButtonFace& faceOf(const Control& control);

/// A button named as its caption.
Button& button(Object& parent, std::string caption, Vec2 place, Action onClick, ButtonStyle style = {});
/// A round button named as its icon: "pause" shows assets/icons/pause.svg.
Button& iconButton(Object& parent, std::string icon, Vec2 place, Action onClick, Tint tint = plum);
/// The same, pinned in a corner of a canvas; each `slot` lies one button further along the edge.
Button& cornerButton(Object& canvas, std::string icon, Vec2 corner, Action onClick, int slot = 0);
/// A player's big silent button, named "button 1" to "button 4". Games listen to `pressed` and `released`.
Button& playerButton(Object& parent, int player, Vec2 place, float radius = 122);

} // namespace thistlecap::ui
