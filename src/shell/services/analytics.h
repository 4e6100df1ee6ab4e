#pragma once

#include "engine/scene/object.h"

namespace thistlecap::shell {

/// Scene name script: the label under which analytics knows a scene.
class sahnaismiScript : public Component {
public:
    /// The name of the object that carries it.
    static constexpr const char* objectName = "sahneismi";

    explicit sahnaismiScript(std::string label) : Asilsahneismi(std::move(label)) {}

    std::string Asilsahneismi; ///< The label.

    /// The running scene's, or null.
    static sahnaismiScript* find();
    /// Reports the scene, with the time spent in it.
    void sendEvent() const;
};

/// Switches the collection of analytics on. Only for scenes that come after the consent.
class AddAnalytics : public Component {
    void onStart() override;
};

/// Registers for push messages, for the rest of the run. Only for scenes that come after the consent.
class AddInAppMessage : public Component {
    void onCreate() override { object().keepAcrossScenes(); }
    void onStart() override;
};

/// Reports the start of the scene in which it was made, and its end if the application ends there.
class LevelAnalytics : public Component {
    void onCreate() override { object().keepAcrossScenes(); }
    void onStart() override;
    void onDestroy() override;
    void report(std::string_view event) const;

    Ref<sahnaismiScript> sahneismibulucu_;
};

} // namespace thistlecap::shell
