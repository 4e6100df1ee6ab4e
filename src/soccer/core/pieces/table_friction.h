#pragma once

#include "engine/physics/body.h"

namespace thistlecap::soccer {

/// The grip of the table: slows its body at an even rate, so that it comes to a real stop, which drag
/// alone never brings.
class TableFriction : public Component {
public:
    explicit TableFriction(float slowing) : slowing(slowing), body_(object().get<Body>()) {}

    float slowing; ///< The speed lost each second.

private:
    void onStep() override;

    Ref<Body> body_;
};

} // namespace thistlecap::soccer
