#pragma once
// A throw-away program folder with the league and settings folders the
// build would lay out, removed when the test ends.
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace test {

// What can stand at a data file's name without being a file the game reads:
// even root cannot read a folder, a pipe (which would block) or a dangling
// link, and the game refuses an endless device or a file beyond its size
// limit (made by repeating the file's text).
enum class Unreadable { Folder, Pipe, EndlessDevice, DanglingLink, Oversized };
inline constexpr Unreadable kUnreadables[] = {Unreadable::Folder, Unreadable::Pipe,
                                              Unreadable::EndlessDevice, Unreadable::DanglingLink,
                                              Unreadable::Oversized};
// Its name, fit for a test's name.
const char* Describe(Unreadable kind);
inline void PrintTo(Unreadable kind, std::ostream* out) { *out << Describe(kind); }

class GameFolder {
 public:
  // In memory (/dev/shm) where the system keeps such a folder to write in,
  // else in the system's temporary folder: tests write thousands of files
  // and sync every step, which costs nothing in memory.
  GameFolder();
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path league(const std::string& rank) const { return path_ / "Teams" / rank; }
  std::filesystem::path settings() const { return path_ / "Settings"; }

  // Everything below the program folder, by relative path: a regular file's
  // bytes, or the kind of anything else (links are not followed); nothing
  // below a folder that cannot be read.
  std::map<std::string, std::string> Contents() const;

  // Whole-file helpers for checks and fixtures.
  static std::string Read(const std::filesystem::path& file);
  static void Write(const std::filesystem::path& file, const std::string& text);
  // The lines of a CR LF file.
  static std::vector<std::string> Lines(const std::filesystem::path& file);
  // Replaces `file` with something unreadable of that kind.
  static void Plant(const std::filesystem::path& file, Unreadable kind);

 private:
  std::filesystem::path path_;
};

}  // namespace test
