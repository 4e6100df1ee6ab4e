#pragma once

#include "engine/physics/contact.h"

namespace thistlecap::soccer {

/// Throws sparks from where two things met: the harder they met, the more.
void throwSparks(const Contact& contact);

} // namespace thistlecap::soccer
