#pragma once

#include "board/chess/view/board_view.h"
#include "engine/render/camera.h"

namespace thistlecap::chess {

/// The wooden frame round the squares, with its lettering and trays, and the camera that looks at it.
class Table : public Component {
public:
    /// Where the middle of the board lies on the stage, to the left of the side panel.
    static constexpr Vec2 stageCentre{-230, 0};

    Table(int width, int height);

    BoardView& view() const { return *view_; }
    /// Shows the board as a solid thing from its near side, or flat from above.
    void setLook(bool displayAs3d);
    /// Lays a red glow under a king, or with no square takes it away.
    void markCheck(std::optional<Square> square);

private:
    void addLettering(int width, int height);
    void onLateFrame() override;

    Vec2 squaresSize_;
    Vec2 frameSize_;
    Ref<Camera> camera_;
    Ref<Object> stand_;
    Ref<BoardView> view_;
    Ref<Object> flatSide_;
    Ref<Object> solidSide_;
    Ref<Object> halo_;
    Ref<Object> checkGlow_;
    std::vector<Ref<Object>> letters_;
};

} // namespace thistlecap::chess
