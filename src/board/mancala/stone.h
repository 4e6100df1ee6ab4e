#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace thistlecap::mancala {

/// A glass marble: a ball to the physics, and a picture that faces the camera to the eye.
class Stone : public Drawable {
public:
    static constexpr float radius = 0.27f;

    /// All stones share one source, so that each clink cuts off the last.
    explicit Stone(AudioSource& audioSource);

    Body& body;

    /// Shows or hides its outline: green if it can be chosen, and otherwise red.
    void Highlight(bool show, bool canSelect = true);

    void draw(Painter& painter) const override;

private:
    void onContactEnter(const Contact& contact) override;

    AudioSource& audioSource_;
    Picture glass_;
    std::optional<Color> outline_;
};

} // namespace thistlecap::mancala
