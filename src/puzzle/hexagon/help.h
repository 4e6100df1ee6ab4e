#pragma once

#include "ui/panel.h"

namespace thistlecap::hexagon {

/// Adds the two help pages, closed. Each touch turns a page, and the last one closes them.
ui::Panel& addHelp(Scene& scene);

} // namespace thistlecap::hexagon
