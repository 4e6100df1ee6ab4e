#pragma once

#include "engine/store/record.h"

#include <string>

namespace thistlecap {

/// What a publisher sets without touching the code. It is read from `assets/settings.json`.
struct Settings {
    std::string applicationId; ///< The game's identifier in an application store.
    std::string storePage;     ///< The game's page on the store's web site.
    std::string website;       ///< The maker's web site, which also lists more games.
    std::string webGames;      ///< The same site, with the campaign query of the web games link.
    std::string facebook;
    std::string twitter;
    std::string youtube;
    std::string privacyPolicy;
    std::string contactMail; ///< A bare mail address, without "mailto:".

    /// The members under their names in the file.
    Fields fields();
    /// Reads the settings file. A missing or damaged one is logged, and gives empty settings.
    static Settings load();
};

/// The running application's settings.
const Settings& settings();

} // namespace thistlecap
