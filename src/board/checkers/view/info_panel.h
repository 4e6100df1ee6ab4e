#pragma once

#include "ui/panel.h"

namespace thistlecap::checkers {

/// The rules, with a link to the maker's page and the offer of a session without ads.
class InfoPanel : public Component {
public:
    InfoPanel();

    void ShowInfoPanel() { panel_.open(); }

private:
    void ShowNoAdsInfoPopUp();

    ui::Panel& panel_;
    Ref<Button> noAds_;
};

} // namespace thistlecap::checkers
