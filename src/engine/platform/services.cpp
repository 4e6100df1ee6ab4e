#include "engine/platform/services.h"

#include "engine/application.h"

#include <array>
#include <ctime>

namespace thistlecap {

Services& services() {
    return *host().services;
}

std::string Services::localTimeText() const {
    const std::time_t now = utcSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%F %T", &local)};
}

} // namespace thistlecap
