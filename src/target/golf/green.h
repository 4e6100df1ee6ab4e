#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/object.h"

namespace thistlecap::golf {

/// The lawn with its tee, and the one course that is set out on it.
class Green : public Drawable {
public:
    Green();

    bool flashing = false; ///< The rim glows, for a win.
    int holedBy = 0;       ///< The player in whose colour the hole shines, if any.

    /// Sets out one of `layouts()`, in place of the last.
    void layOut(int index);
    int index() const { return index_; }
    const char* courseName() const;

    void draw(Painter& painter) const override;

private:
    void paintLawn(Painter& painter) const;
    void paintHole(Painter& painter) const;

    int index_ = 0;
    Ref<Object> course_;
};

} // namespace thistlecap::golf
