#pragma once

#include "engine/scene/component.h"

namespace thistlecap::shell {

/// Starts the ads provider, unless it runs already.
void initialiseAds();
/// Mutes ads if music and effects are both off, and keeps them quiet otherwise.
void matchAdAudioToSwitches();
/// Shows a full-screen ad if one is ready, and asks for the next.
void tryInterstitial();
/// Tries one more ad, and then none until the application is started again.
void showLastAd();
/// True after `showLastAd`.
bool adsWaived();

/// Ad code: a full-screen ad for a button, with no change of scene.
class reklamkod : public Component {
public:
    /// Shows an ad if one is ready.
    void ShowInterstitalAds() { tryInterstitial(); }

private:
    void onCreate() override { initialiseAds(); }
    void onStart() override;
};

} // namespace thistlecap::shell
