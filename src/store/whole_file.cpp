#include "store/whole_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <system_error>

#include "store/disk_sync.h"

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

// The reason for what is there but is neither a file nor a folder (a pipe,
// a device, a socket): the system has no word of its own for it.
class NotAFileCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "tarvolink"; }
  std::string message(int) const override { return "it is no regular file"; }
};

std::error_code NotAFile() {
  static const NotAFileCategory category;
  return {1, category};
}

}  // namespace

NewFile WriteNewFile(const std::filesystem::path& path, std::string_view text, DataSync sync,
                     std::error_code& error) {
  error.clear();
  // Exclusive creation ("x") fails on anything already at the name, a link
  // included, instead of following it.
  errno = 0;
  std::FILE* out = std::fopen(path.c_str(), "wbx");
  if (!out) {
    error = SystemError();
    return error == std::errc::file_exists ? NewFile::Taken : NewFile::Failed;
  }
  // A full disk often shows only when the buffer is flushed, by the sync or
  // at the close.
  errno = 0;
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), out) != text.size())
    error = SystemError();
  if (!error && sync == DataSync::Now) error = SyncData(out);
  errno = 0;
  if (std::fclose(out) != 0 && !error) error = SystemError();
  if (!error) return NewFile::Written;
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return NewFile::Failed;
}

std::string ReasonText(const std::error_code& error) { return InSentence(error.message()); }

std::string InSentence(std::string text) {
  if (!text.empty() && text.back() == '.') text.pop_back();
  // "No space left" reads "no space left"; a word in capitals stays as it is.
  auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
  if (!text.empty() && capital(text[0]) && (text.size() < 2 || !capital(text[1])))
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

FileState ReadWholeFile(const std::filesystem::path& path, std::string& text) {
  std::error_code error;
  return ReadWholeFile(path, text, error);
}

FileState ReadWholeFile(const std::filesystem::path& path, std::string& text,
                        std::error_code& error) {
  text.clear();
  const auto link = std::filesystem::symlink_status(path, error);
  if (link.type() == std::filesystem::file_type::not_found) {
    error.clear();
    return FileState::Missing;
  }
  // A pipe would block the read and a device may never end: regular files only.
  const auto status = std::filesystem::status(path, error);
  if (error) return FileState::Unreadable;  // a link that leads nowhere, a folder not entered
  if (std::filesystem::is_directory(status)) {
    error = std::make_error_code(std::errc::is_a_directory);
    return FileState::Unreadable;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error = NotAFile();
    return FileState::Unreadable;
  }
  errno = 0;
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) {
    error = SystemError();
    return FileState::Unreadable;
  }
  // Reading stops just past the limit, whatever the file grows to meanwhile.
  std::array<char, 1 << 16> buffer;
  while (text.size() <= kFileSizeLimit) {
    const size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
    if (got == 0) break;
    text.append(buffer.data(), got);
  }
  if (std::ferror(in) != 0) error = SystemError();
  std::fclose(in);
  if (!error && text.size() > kFileSizeLimit)
    error = std::make_error_code(std::errc::file_too_large);
  if (error) {
    text.clear();
    return FileState::Unreadable;
  }
  return FileState::Read;
}

bool WriteWholeFile(const std::filesystem::path& path, std::string_view text) {
  std::error_code error;
  return WriteWholeFile(path, text, error);
}

bool WriteWholeFile(const std::filesystem::path& path, std::string_view text,
                    std::error_code& error) {
  return detail::WriteWholeFile(path, text, TempName, error);
}

bool detail::WriteWholeFile(const std::filesystem::path& path, std::string_view text,
                            TempNamer namer, std::error_code& error) {
  // Hidden, so folder listings skip it; in the same folder, so the rename
  // cannot cross file systems. A name already taken is passed over.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::filesystem::path temp = namer(path, attempt);
    const NewFile written = WriteNewFile(temp, text, DataSync::Now, error);
    if (written == NewFile::Taken) continue;
    if (written == NewFile::Failed) return false;  // a missing folder, no room...
    // The rename replaces whatever is at the target's name, a link too,
    // and never writes through it.
    std::filesystem::rename(temp, path, error);
    if (!error) return true;
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return false;
  }
  error = std::make_error_code(std::errc::file_exists);
  return false;
}

}  // namespace store
