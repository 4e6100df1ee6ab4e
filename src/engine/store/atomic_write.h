#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace thistlecap {

/// Replaces the file at `path` with `text` in one step: a neighbour is written, synced and renamed
/// over it. On failure the old file is untouched.
std::error_code writeAtomically(const std::string& path, std::string_view text);

} // namespace thistlecap
