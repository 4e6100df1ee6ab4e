/*
 * Frees a life's record with its last holder, and aborts when an empty handle is used.
 */
#include "engine/core/ref.h"

#include "engine/core/log.h"

namespace thistlecap {

Life::~Life() {
    if (record_ && --record_->holders == 0)
        delete record_;
}

void Life::require() const {
    if (!lasts())
        log::fatal("an empty handle was used");
}

} // namespace thistlecap
