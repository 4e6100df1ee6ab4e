#pragma once

#include "board/ludo/rules.h"
#include "engine/render/drawable.h"

namespace thistlecap::ludo {

/// A colour's place beside its yard, facing its player. The die lies here while it is that colour's turn.
class Tray : public Drawable {
public:
    explicit Tray(Colour colour);

    const Colour colour;
    const float facing;  ///< The angle that turns a text to its player: 180 for those at the top.
    bool framed = false; ///< It is this colour's turn.
    std::string prompt;  ///< What to do now; shown while it is framed.
    int inHouse = 0;

    /// Where the die lies, on the stage.
    Vec3 diceRollPos() const;

    void draw(Painter& painter) const override;
};

} // namespace thistlecap::ludo
