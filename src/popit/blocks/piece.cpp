/*
 * Runs a piece from its fall through pops to its burst, or to its merger into another piece.
 * Touches arrive through pop, which sinks a bubble and lets burstIfDone look for the end; contacts
 * arrive through onContactEnter, which may hand all the bubbles to the piece below. Both ends set
 * gone_, which keeps a piece that awaits destruction from drawing, landing or merging again.
 */
#include "popit/blocks/piece.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "ui/paint.h"
#include "ui/sound.h"

namespace thistlecap::popit_blocks {
namespace {

constexpr std::array<Tint, hueCount> tints{ui::red, ui::blue, ui::yellow, ui::green, ui::thistle};

/// Throws bits from a place in a piece.
void scatter(Object& piece, Vec2 place, ParticleStyle style) {
    style.destroyWhenDone = true;
    // The bits belong to the piece's parent, so they stay when the piece itself is destroyed.
    piece.parent()
        ->child("bits")
        .at(piece.localPosition + Vec3(place, 0))
        .add<Particles>(std::move(style))
        .order = 5;
}

} // namespace

PatlamaSayici::PatlamaSayici(const PieceLayout& layout, const MergeKind& kind)
    : kind_(kind), tint_(tints[static_cast<std::size_t>(layout.hue)]) {
    const Vec2 origin = layout.cells.front();
    // The name is the first target of the piece's own kind, which is how two pieces of one kind
    // recognise each other in onContactEnter.
    object().name = kind.targets.front();
    object().at(origin).tagged(pieceTag).add<Body>(
        BodySettings{.frozenPosition = {.x = true, .z = true}, .frozenRotation = allAxes});
    for (const Vec2 cell : layout.cells) {
        Object& bubble = object().child("bubble").at(cells_.emplace_back(cell - origin));
        // Narrower than a cell and without friction, so that neighbouring pieces do not hold each
        // other up as they fall.
        bubble.add<BoxCollider>(Vec3(0.9f, 0.98f, 2)).madeOf({.friction = 0});
        popitBlock_.emplace_back(bubble.add<popit::BubbleFace>(0.33f, tint_))->order = 1;
    }
    still_ = &object().add<Still>();
}

void PatlamaSayici::draw(Painter& painter) const {
    if (!gone_)
        ui::paintTiles(painter, cells_, tint_);
}

void PatlamaSayici::pop(popit::BubbleFace& bubble) {
    if (bubble.sunk())
        return;
    bubble.sink();
    still_->setEnabled(false);
    popit::playPop(0.45f);
    burstIfDone();
}

void PatlamaSayici::burstIfDone() {
    if (gone_ || !std::ranges::all_of(popitBlock_, [](const auto& bubble) { return bubble->sunk(); }))
        return;
    gone_ = true;
    still_->setEnabled(false);
    // Keeps the emptied piece from falling until its destruction, which the area awaits before it
    // adds a board.
    object().get<Body>()->setKinematic(true);
    for (const Ref<popit::BubbleFace>& bubble : popitBlock_) {
        scatter(object(), bubble->object().hide().localPosition,
                {.shape = ekvarmi_ ? ParticleShape::Star : ParticleShape::Circle,
                 .colors = {tint_.top, tint_.light(), white},
                 .burst = 5,
                 .life = {0.35f, 0.6f},
                 .size = {0.25f, 0.55f},
                 .speed = {1.5f, 4.5f},
                 .gravity = {0, -8, 0}});
    }
    ui::playEffect("common/burst", 0.5f);
    object().destroy(1);
}

void PatlamaSayici::followBubbles() {
    const bool resting =
        std::ranges::all_of(popitBlock_, [](const auto& bubble) { return bubble->atRest(); });
    if (gone_ || resting == still_->enabled())
        return;
    // The repaint comes before the switch, since the old picture shows the bubbles as they were
    // before they moved.
    if (resting)
        still_->repaint();
    still_->setEnabled(resting);
}

void PatlamaSayici::onFrame() {
    followBubbles();
    const float speed = object().get<Body>()->speed();
    // Two limits give one thud for each fall: speeds of 5, 0.6 and 0.05 sound it at 0.05, while a
    // nudge to 0.4 sounds none.
    if (speed > 1)
        tekdump_ = true;
    if (speed >= 0.1f || gone_ || !std::exchange(tekdump_, false))
        return;
    // The lowest cell's centre less half a cell is the piece's bottom edge, where the dust
    // belongs.
    const Vec2 foot = std::ranges::min(cells_, {}, [](Vec2 cell) { return cell.y; }) - Vec2(0, 0.5f);
    scatter(object(), foot,
            {.colors = {white.withAlpha(0.6f)},
             .burst = 3,
             .life = 0.35f,
             .size = 0.3f,
             .speed = 1.5f,
             .spread = 170});
    ui::playEffect("common/thud", 0.1f, decorRng().pick(std::array{0.9f, 1.1f, 1.3f}));
}

void PatlamaSayici::onContactEnter(const Contact& contact) {
    auto* target = contact.otherBody.get<PatlamaSayici>();
    // The half-unit margin leaves out contacts at equal height, and makes the upper piece, not the
    // lower, do the merging.
    const bool landedOnIt = contact.other.position().y < contact.own.position().y - 0.5f;
    if (!gone_ && target && !target->gone_ && landedOnIt &&
        std::ranges::count(kind_.targets, contact.otherBody.name) > 0 && fitsWith(*target))
        mergeInto(*target);
}

bool PatlamaSayici::fitsWith(const PatlamaSayici& target) const {
    std::vector<float> heights;
    for (const PatlamaSayici* piece : {this, &target})
        for (const Ref<popit::BubbleFace>& bubble : piece->popitBlock_)
            heights.push_back(bubble->object().position().y);
    const auto [foot, top] = std::ranges::minmax(heights);
    // Eight rows have their outer centres 7 apart, which passes; nine have 8, which does not.
    // Rounding absorbs the small gaps of stacked pieces.
    return std::round(top - foot) < rowsInReach;
}

void PatlamaSayici::mergeInto(PatlamaSayici& target) {
    gone_ = true;
    // The list is left empty, so that the area does not count these bubbles under both pieces.
    for (const Ref<popit::BubbleFace>& bubble : std::exchange(popitBlock_, {})) {
        Object& moved = bubble->object();
        moved.setParent(&target.object());
        // Rounding puts the bubble on the target's grid: a local place of (1, 2.03) becomes (1,
        // 2).
        moved.at(target.cells_.emplace_back(glm::round(Vec2(moved.localPosition))));
        target.popitBlock_.push_back(bubble);
    }
    target.ekvarmi_ = true;
    // The target's picture was painted without the new bubbles.
    target.still_->repaint();
    object().hide().destroy(0.1f);
}

} // namespace thistlecap::popit_blocks
