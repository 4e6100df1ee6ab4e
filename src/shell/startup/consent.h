#pragma once

#include "engine/scene/scene.h"
#include "engine/widgets/toggle.h"

namespace thistlecap::shell {

inline constexpr const char* consentScene = "Consent";
/// 1 once the privacy terms have been accepted.
inline constexpr const char* consentKey = "privacy2";

/// Lets the player on only with the privacy terms accepted, and skips its screen ever after.
class privacy : public Component {
public:
    Ref<Toggle> privacyok;
    Ref<Object> privacButton;  ///< The play button while the toggle is off.
    Ref<Object> privacButton2; ///< The play button while it is on.
    Ref<Object> ok;            ///< The hint to switch it on.

    /// Stores the consent, and goes on.
    void playbutton();
    /// Play was pressed with the toggle off: shows the hint.
    void playbuttonno() { ok->show(); }
    /// Opens the privacy policy.
    void privacybutton();

private:
    void onCreate() override;
    void onFrame() override;
};

/// Builds the first screen.
void buildConsent(Scene& scene);

} // namespace thistlecap::shell
