#pragma once

#include <functional>
#include <string>

namespace thistlecap {

class Scene;

/// A scene that can be loaded: its name, and the function that fills it with objects.
struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> build;
};

} // namespace thistlecap
