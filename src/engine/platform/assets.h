#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace thistlecap {

/// The folder of the assets, with a closing slash; empty if it is neither beside the program nor installed.
const std::string& assetFolder();
/// The full path of an asset, given as "soccer/ball.svg".
std::string assetPath(std::string_view name);
bool assetExists(std::string_view name);
/// The bytes of an asset. A missing one is logged as an error.
std::optional<std::string> readAsset(std::string_view name);

} // namespace thistlecap
