/*
 * Turns finger movement into pops and feeds a player's area with boards until the last is gone.
 * onFrame first pops along each finger's path, then looks whether any piece still exists, and if
 * not adds a board or signals the end. The counts rest on the same list, whose references go null
 * as pieces are destroyed.
 */
#include "popit/blocks/area.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "popit/blocks/piece.h"

namespace thistlecap::popit_blocks {

void SahneKontrol::addBoard(int variant, float drop) {
    ++boardsAdded_;
    ChildFullGame_.clear();
    for (const PieceLayout& layout : boardLayout(size_, variant)) {
        Object& piece = object().child("piece");
        piece.add<PatlamaSayici>(layout, mergeKindOf(layout.hue, variant));
        piece.localPosition.y += drop;
        ChildFullGame_.emplace_back(piece);
    }
}

// A merged piece holds no bubbles, so they count once, under the piece that took them.
int SahneKontrol::bubblesLeft() const {
    int left = 0;
    for (const Ref<Object>& piece : ChildFullGame_)
        if (piece)
            for (const auto& bubble : piece->get<PatlamaSayici>()->popitBlock())
                left += bubble->sunk() ? 0 : 1;
    return left;
}

// With five boards of 32 bubbles, the second in play and 20 left on it, this is (64 - 20) / 160 =
// 0.275.
float SahneKontrol::progress() const {
    return static_cast<float>(bubblesPopped()) / static_cast<float>(bubbleCount());
}

void SahneKontrol::popAt(Vec2 stagePoint) {
    if (!camera.viewport->contains(stagePoint))
        return;
    const std::optional<Hit> hit = physics().raycast(camera.ray(stagePoint));
    if (auto* bubble = hit ? hit->object->get<popit::BubbleFace>() : nullptr)
        hit->object->getInParents<PatlamaSayici>()->pop(*bubble);
}

void SahneKontrol::onFrame() {
    // A quick finger moves further than a bubble in a frame, and pops all that it passes.
    constexpr float stride = 40;
    // A move of 100 is sampled at 0, 40 and 80 back from the finger; at time scale 0 nothing pops.
    for (const Finger& finger : input().freeFingers())
        for (float back = 0; back <= length(finger.delta) && gameTime().scale > 0; back += stride)
            popAt(finger.position - unit(finger.delta) * back);

    constexpr float nextBoardDrop = 8.5f;
    // The list is also empty before the first board, so boardsAdded_ keeps a waiting area from
    // counting as clear.
    if (GameFinish_ || boardsAdded_ == 0 ||
        std::ranges::any_of(ChildFullGame_, [](const auto& piece) { return piece.get(); }))
        return;
    if (boardsAdded_ < boards)
        return addBoard(rng().below(sharedVariants), nextBoardDrop);
    GameFinish_ = true;
    cleared();
}

} // namespace thistlecap::popit_blocks
