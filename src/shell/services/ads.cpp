/*
 * Applies the shell's rules to the ads service: it is initialised only if needed, its volume
 * follows the sound switches, and a shared waiver stops further full-screen ads.
 */
#include "shell/services/ads.h"

#include "engine/core/shared.h"
#include "engine/platform/services.h"
#include "ui/sound.h"

namespace thistlecap::shell {
namespace {

struct Waiver {
    bool granted = false;
};

} // namespace

void initialiseAds() {
    if (Ads& ads = services().ads(); !ads.isInitialised())
        ads.initialise();
}

void matchAdAudioToSwitches() {
    constexpr float adVolume = 0.3f;
    const bool audible = ui::musicOn() || ui::effectsOn();
    services().ads().setMuted(!audible);
    if (audible)
        services().ads().setVolume(adVolume);
}

void tryInterstitial() {
    if (adsWaived())
        return;
    Ads& ads = services().ads();
    ads.loadInterstitial();
    if (ads.isInterstitialReady())
        ads.showInterstitial();
    ads.loadInterstitial();
}

void showLastAd() {
    tryInterstitial();
    // Set after the attempt, since tryInterstitial returns at once when the waiver is granted.
    shared<Waiver>().granted = true;
}

bool adsWaived() {
    return shared<Waiver>().granted;
}

void reklamkod::onStart() {
    services().ads().loadInterstitial();
}

} // namespace thistlecap::shell
