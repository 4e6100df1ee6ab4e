#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/routine.h"

namespace thistlecap::mancala {

/// A curtain that closes over one scene and opens over the next.
class Preloader : public Drawable {
public:
    /// Makes one, which goes again once it has opened.
    static void PreloadScene(std::string sceneName);

    void draw(Painter& painter) const override;

private:
    Routine load(std::string sceneName);

    float cover_ = 0;
};

} // namespace thistlecap::mancala
