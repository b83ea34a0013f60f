#pragma once
// Files are read and written whole. A write goes to a hidden temporary file
// in the same folder that is then renamed over the target, so a failed write
// leaves the old file intact and a half-written one never shows in a listing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace league {

// The file's bytes, or none when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces the file with `text`, or leaves it as it was and returns false.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view text);

}  // namespace league
