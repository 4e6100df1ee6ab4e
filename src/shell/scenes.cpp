#include "shell/scenes.h"

namespace thistlecap::shell {

std::vector<SceneEntry> scenes(const std::vector<Game>&) {
    return {{"Consent", [](Scene&) {}}};
}

} // namespace thistlecap::shell
