/*
 * Gives a stone its body, its look and its sounds. Highlight only stores a colour, which draw
 * reads later, and a contact that is fast enough sets up the audio source and plays it.
 */
#include "board/mancala/stone.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/render/painter.h"
#include "engine/scene/object.h"
#include "ui/sound.h"
#include "ui/theme.h"

namespace thistlecap::mancala {
namespace {

constexpr std::array glassTints{ui::red, ui::blue, ui::yellow, ui::green, ui::thistle};
constexpr std::array woodPitches{1.2f, 1.35f, 1.5f};
constexpr float glassPitch = 1.5f;
constexpr float quietestSpeed = 1;

} // namespace

// Stones slide and do not roll, which lets a heap come to rest.
Stone::Stone(AudioSource& audioSource)
    : body(object().add<Body>(BodySettings{.drag = 2, .frozenRotation = allAxes})), audioSource_(audioSource),
      glass_("mancala/stone", decorRng().pick(glassTints)) {
    object().tagged("Stone").add<SphereCollider>(radius).madeOf(
        {.bounce = 0.3f, .friction = 0.06f, .frictionCombine = Combine::Minimum});
}

void Stone::Highlight(bool show, bool canSelect) {
    outline_.reset();
    if (show)
        outline_ = canSelect ? rgb(0x00FF00) : rgb(0xFF0000);
}

// The outline is a disc painted before the glass, so that the picture covers its middle. An empty
// outline_ means no disc.
void Stone::draw(Painter& painter) const {
    painter.pushFacing(object().drawnPosition());
    if (outline_)
        painter.circle({0, 0}, 1.22f * radius, *outline_);
    painter.picture(glass_, {.size = Vec2(2.5f * radius)});
    painter.pop();
}

void Stone::onContactEnter(const Contact& contact) {
    if (length(contact.relativeVelocity) < quietestSpeed || !ui::effectsOn())
        return;
    // The tag set in the constructor tells glass from wood, and whatever is not a stone sounds
    // like wood. Clip and pitch are both set each time, as the shared source still holds those of
    // the last contact.
    const bool glass = contact.other.tag == "Stone";
    audioSource_.clip = glass ? "common/clack" : "common/knock";
    audioSource_.pitch = glass ? glassPitch : decorRng().pick(woodPitches);
    audioSource_.play();
}

} // namespace thistlecap::mancala
