/*
 * Fills the settings from a JSON file by pairing its names with pointers to the members.
 */
#include "engine/platform/settings.h"

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/platform/assets.h"

namespace thistlecap {

const Settings& settings() {
    return *host().settings;
}

// The pointers aim into this object, so the result must not outlive it.
Fields Settings::fields() {
    return {
        {"applicationId", &applicationId},
        {"storePage", &storePage},
        {"website", &website},
        {"webGames", &webGames},
        {"facebook", &facebook},
        {"twitter", &twitter},
        {"youtube", &youtube},
        {"privacyPolicy", &privacyPolicy},
        {"contactMail", &contactMail},
    };
}

Settings Settings::load() {
    constexpr std::string_view file = "settings.json";
    Settings loaded;
    // With no readable file the parse is skipped and the strings stay empty.
    if (const auto text = readAsset(file); text && !readFields(*text, loaded.fields()))
        log::error("{} is not a JSON object; links will lead nowhere", assetPath(file));
    return loaded;
}

} // namespace thistlecap
