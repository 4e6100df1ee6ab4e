/*
 * Gives the object's sprite the configured logo, or does nothing if sprite or settings are absent.
 */
#include "popit/kit/config.h"

#include "engine/render/sprite.h"

namespace thistlecap::ZQ {

void LogoBt::onStart() {
    if (Sprite* image = object().get<Sprite>(); image && config::Instance())
        image->picture = config::Instance()->gameConfigEditor.logo;
}

} // namespace thistlecap::ZQ
