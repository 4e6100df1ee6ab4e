/*
 * Fetches the services through the running host's pointer on each call.
 */
#include "engine/platform/services.h"

#include "engine/application.h"

namespace thistlecap {

Services& services() {
    return *host().services;
}

} // namespace thistlecap
