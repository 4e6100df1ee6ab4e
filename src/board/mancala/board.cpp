/*
 * Builds the board's model, slots and count tags, and moves stones between slots in routines that
 * pause after each stone. The slots hold the stones and counts() reads them afresh, so there is no
 * second tally to keep in step. A capture is two sowings whose lists name nothing but the store.
 * Callers choose the slots; the rules of a legal move are not checked here.
 */
#include "board/mancala/board.h"

#include "board/mancala/shape.h"
#include "engine/render/model.h"
#include "ui/effects.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::mancala {
namespace {

constexpr float stonesSpeed = 0.01f; // Seconds from one stone to the next.
constexpr float layingSpeed = 0.001f;
constexpr float clinkVolume = 0.5f;

/// A slot's count, on a tag of its owner's colour at the board's edge.
Label& addCount(Object& hud, const Camera& camera, int slot, bool upsideDown) {
    const Turn owner = ownerOf(slot);
    // Player 1's tags go to the edge at negative z and player 2's to the other; the point is then
    // projected from the world to the flat hud.
    const float z = (owner == Turn::PLAYER_1 ? -1 : 1) * (boardReach.y - 0.56f);
    const Vec2 place = camera.toStage({slotPlace(slot).x, 0, z});
    // Owner and width are captured by value, since painting happens after this function has
    // returned.
    const auto paint = [owner, width = isStore(slot) ? 130.f : 84.f](Painter& painter) {
        painter.box({.size = {width, 54}}, 27, tintOf(owner).side);
    };
    Object& tag = ui::drawing(hud, "count", paint).object().at(place).turned(upsideDown ? 180.f : 0.f);
    return ui::label(tag, "0", {0, 0}, {.size = 46, .color = ui::cream.top, .dieMark = true});
}

} // namespace

Board::Board(Object& hud, const Camera& camera, bool faceToFace)
    : camera_(camera), clinks_(object().add<AudioSource>(Clip(), clinkVolume)), faceToFace_(faceToFace) {
    Material& wood = *object().add<Model>(boardMesh()).material;
    wood.gloss = 0.1f;
    wood.picture = "mancala/grain";
    const auto paintShadow = [](Painter& painter) {
        painter.softBox({{0.1f, -0.15f}, 2.f * boardReach}, 1, 0.4f, ui::shade);
    };
    object().child("shadow").at(0, -boardThickness, 0).turned({90, 0, 0}).add<Drawing>(paintShadow, -2);

    for (int slot = 0; slot < slotCount; ++slot) {
        Label& count = addCount(hud, camera, slot, faceToFace && ownerOf(slot) == Turn::PLAYER_2);
        slots_[slot] = object().child("slot").add<Slot>(slot, count);
    }
}

Counts Board::counts() const {
    Counts counts;
    for (int slot = 0; slot < slotCount; ++slot)
        counts[slot] = slots_[slot]->stones();
    return counts;
}

void Board::light(const std::vector<int>& slots) {
    for (const Ref<Slot>& slot : slots_)
        slot->light(std::ranges::count(slots, slot->number) > 0);
}

Routine Board::InitializeStonesCR() {
    for (int slot = 0; slot < slotCount; ++slot) {
        // A store fails this condition at once and stays empty, so twelve pits of 4 make 48
        // stones.
        for (int i = 0; i < stonesPerPit && !isStore(slot); ++i) {
            slots_[slot]->PlaceStone(object().child("Stone").hide().add<Stone>(clinks_));
            co_await seconds(layingSpeed);
        }
    }
}

// `slots` is taken by value so that the routine owns its list across the pauses. It must not be
// longer than the pit's number of stones, because each entry takes one from the back of the hand.
Routine Board::sow(int pit, std::vector<int> slots) {
    // The pit is emptied before the first stone falls, so a sowing long enough to come round to it
    // drops a stone into an empty pit.
    std::vector<Ref<Stone>> hand = slots_[pit]->takeStones();
    for (const int slot : slots) {
        slots_[slot]->PlaceStone(*hand.back());
        hand.pop_back();
        co_await seconds(stonesSpeed);
    }
}

Routine Board::capture(int pit, int store) {
    const std::array pits{pit, GetOppositeSlotNum(pit)};
    // Counted before either pit is emptied: 1 stone here and 5 opposite list the store six times,
    // which floats as +6.
    showGains(std::vector(slots_[pits[0]]->stones() + slots_[pits[1]]->stones(), store));
    ui::playEffect("common/capture", 0.6f);
    for (const int from : pits) {
        ui::burst(camera_.toStage(slotPlace(from)), ui::cream.top);
        // One entry for each stone, so that sow leaves nothing in the hand.
        const std::vector<int> targets(slots_[from]->stones(), store);
        co_await sow(from, targets);
    }
}

void Board::showGains(const std::vector<int>& slots) const {
    for (int slot = 0; slot < slotCount; ++slot) {
        const float angle = faceToFace_ && ownerOf(slot) == Turn::PLAYER_2 ? 180 : 0;
        if (const auto gain = std::ranges::count(slots, slot))
            ui::floatText("+" + std::to_string(gain), camera_.toStage(slotPlace(slot)), ui::cream.top, angle);
    }
}

} // namespace thistlecap::mancala
