#include "store/whole_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <system_error>

namespace store {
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

}  // namespace

NewFile WriteNewFile(const std::filesystem::path& path, std::string_view text) {
  // Exclusive creation ("x") fails on anything already at the name, a link
  // included, instead of following it.
  errno = 0;
  std::FILE* out = std::fopen(path.c_str(), "wbx");
  if (!out) return errno == EEXIST ? NewFile::Taken : NewFile::Failed;
  bool written = text.empty() || std::fwrite(text.data(), 1, text.size(), out) == text.size();
  written = std::fclose(out) == 0 && written;
  if (written) return NewFile::Written;
  std::error_code error;
  std::filesystem::remove(path, error);
  return NewFile::Failed;
}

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
  // cannot cross file systems. A name already taken is passed over.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::filesystem::path temp = namer(path, attempt);
    const NewFile written = WriteNewFile(temp, text);
    if (written == NewFile::Taken) continue;
    if (written == NewFile::Failed) return false;  // a missing folder, no room...
    // The rename replaces whatever is at the target's name, a link too,
    // and never writes through it.
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (!error) return true;
    std::filesystem::remove(temp, error);
    return false;
  }
  return false;
}

}  // namespace store
