#include "league/whole_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <system_error>

namespace league {
namespace {

// A hidden name beside `target`, fresh at each call: ".<name>.<clock reading
// and attempt, in hex>.tmp". It need not be secret, as the exclusive creation
// below refuses anything already at the name.
std::filesystem::path TempName(const std::filesystem::path& target, int attempt) {
  const auto clock =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::array<char, 16> hex{};
  // The leading dot, the dot before the digits, the digits and ".tmp".
  static_assert(kCompanionNameExtra == 1 + 1 + std::tuple_size_v<decltype(hex)> + 4);
  const auto end = std::to_chars(hex.data(), hex.data() + hex.size(), clock + attempt, 16).ptr;
  return target.parent_path() /
         ("." + target.filename().string() + "." + std::string(hex.data(), end) + ".tmp");
}

// Opens a new temporary file for `target`. Exclusive creation ("x") fails on
// anything already at the name, a link included, instead of following it.
std::FILE* CreateTemp(const std::filesystem::path& target, detail::TempNamer namer,
                      std::filesystem::path& temp) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    temp = namer(target, attempt);
    errno = 0;
    if (std::FILE* file = std::fopen(temp.c_str(), "wbx")) return file;
    if (errno != EEXIST) return nullptr;  // a missing folder, no permission...
  }
  return nullptr;
}

}  // namespace

FileState ReadWholeFile(const std::filesystem::path& path, std::string& text) {
  text.clear();
  std::error_code error;
  if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found)
    return FileState::Missing;
  // A pipe would block the read and a device may never end: regular files only.
  if (!std::filesystem::is_regular_file(std::filesystem::status(path, error)))
    return FileState::Unreadable;
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return FileState::Unreadable;
  // Reading stops just past the limit, whatever the file grows to meanwhile.
  std::array<char, 1 << 16> buffer;
  while (text.size() <= kFileSizeLimit) {
    const size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
    if (got == 0) break;
    text.append(buffer.data(), got);
  }
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed || text.size() > kFileSizeLimit) {
    text.clear();
    return FileState::Unreadable;
  }
  return FileState::Read;
}

bool WriteWholeFile(const std::filesystem::path& path, std::string_view text) {
  return detail::WriteWholeFile(path, text, TempName);
}

bool detail::WriteWholeFile(const std::filesystem::path& path, std::string_view text,
                            TempNamer namer) {
  // Hidden, so folder listings skip it; in the same folder, so the rename
  // cannot cross file systems.
  std::filesystem::path temp;
  std::FILE* out = CreateTemp(path, namer, temp);
  if (!out) return false;
  bool written = text.empty() || std::fwrite(text.data(), 1, text.size(), out) == text.size();
  written = std::fclose(out) == 0 && written;
  std::error_code error;
  if (written) {
    // The rename replaces whatever is at the target's name, a link too,
    // and never writes through it.
    std::filesystem::rename(temp, path, error);
    if (!error) return true;
  }
  std::filesystem::remove(temp, error);
  return false;
}

}  // namespace league
