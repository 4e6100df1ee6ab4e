/*
 * Opens the maker's pages by handing addresses from `settings()` to the platform, so an address is
 * changed there and not here.
 */
#include "shell/panels/links.h"

#include "engine/platform/services.h"
#include "engine/platform/settings.h"

namespace thistlecap::shell {

void AyarlarButtonControl::webbutton() {
    services().openLink(settings().website);
}

void AyarlarButtonControl::facebookButton() {
    services().openLink(settings().facebook);
}

void AyarlarButtonControl::TwitterButton() {
    services().openLink(settings().twitter);
}

void AyarlarButtonControl::YoutubeButton() {
    services().openLink(settings().youtube);
}

void AyarlarButtonControl::privacy() {
    services().openLink(settings().privacyPolicy);
}

void Link::OpenLink() {
    services().openLink(settings().webGames);
}

void ayarmenu::thistlecapbutton() {
    services().openLink(settings().storePage);
}

// The two bools are set as opposites: opening makes "ayarok" true and "ayarno" false, closing the
// reverse.
void ayarmenu::pose(bool open) {
    ayarbutton_.setBool("ayarok", open);
    ayarbutton_.setBool("ayarno", !open);
}

} // namespace thistlecap::shell
