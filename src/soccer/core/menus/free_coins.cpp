#include "soccer/core/menus/free_coins.h"

#include "engine/platform/services.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "soccer/core/keys.h"
#include "ui/effects.h"

#include <fmt/core.h>

namespace thistlecap::soccer {
namespace {

constexpr std::uint32_t hour = 3600;
/// The stored stamps count seconds from eight in the morning of 1970-01-01, UTC.
constexpr std::int64_t baseTime = 8 * hour;
constexpr float wakeDelay = 1;
constexpr float reloadDelay = 1;

bool offerIsDue(std::uint32_t timestamp) {
    if (!store().has(keys::lastPlayTime))
        return true;
    // Stamps outgrow a signed integer in 2038. Their difference, taken unsigned, stays right.
    const auto elapsed =
        static_cast<int>(timestamp - static_cast<std::uint32_t>(store().getInt(keys::lastPlayTime)));
    return elapsed >= static_cast<int>(FreeCoinController::prizeTimeInterval * hour);
}

} // namespace

std::string FreeCoinController::caption() {
    return fmt::format("{} free coin every {} hours!", prizeAmount, prizeTimeInterval);
}

FreeCoinController::FreeCoinController(Button& button) {
    button.clicked.add(*this, [this] { claim(); });
}

void FreeCoinController::onCreate() {
    const auto timestamp = static_cast<std::uint32_t>(services().utcSeconds() - baseTime);
    // The wait for the next offer starts now, whether or not this one is taken.
    if (offerIsDue(timestamp))
        store().set(keys::lastPlayTime, static_cast<int>(timestamp));
    else
        object().hide();
}

void FreeCoinController::onStart() {
    after(wakeDelay, [this] { claimable_ = true; });
}

void FreeCoinController::claim() {
    if (!std::exchange(claimable_, false))
        return;
    store().add(keys::playerMoney, prizeAmount);
    ui::burst(object().position(), ui::yellow.top);
    after(reloadDelay, [] { scenes().reload(); });
}

} // namespace thistlecap::soccer
