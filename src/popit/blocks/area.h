#pragma once

#include "engine/render/camera.h"
#include "popit/blocks/layouts.h"

namespace thistlecap::popit_blocks {

/// Scene control: a player's area. It pops what any finger touches in it, and tells when it is clear.
class SahneKontrol : public Component {
public:
    /// `camera` shows the area, which is clear after `boards` boards.
    SahneKontrol(Camera& camera, BoardSize size, int boards) : camera(camera), boards(boards), size_(size) {}

    Camera& camera;
    const int boards;
    Signal<> cleared;

    /// Fills it with a board, so far above its floor.
    void addBoard(int variant, float drop = 0);
    /// How much of all its boards has gone, from 0 to 1.
    float progress() const;
    /// The bubbles of all its boards, and how many of them are down.
    int bubbleCount() const { return boards * bubblesPerBoard(); }
    int bubblesPopped() const { return boardsAdded_ * bubblesPerBoard() - bubblesLeft(); }

private:
    void onFrame() override;
    void popAt(Vec2 stagePoint);
    /// Of the board in play.
    int bubblesLeft() const;
    int bubblesPerBoard() const { return size_.columns() * 4 * size_.high; }

    BoardSize size_;
    std::vector<Ref<Object>> ChildFullGame_; // The pieces of the board in play.
    int boardsAdded_ = 0;
    bool GameFinish_ = false;
};

/// The number of different boards that an area for several players draws from.
inline constexpr int sharedVariants = 4;

} // namespace thistlecap::popit_blocks
