#pragma once
// A throw-away program folder with the league and settings folders the
// build would lay out, removed when the test ends.
#include <filesystem>
#include <string>
#include <vector>

namespace test {

class GameFolder {
 public:
  GameFolder();
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path league(const std::string& rank) const { return path_ / "Teams" / rank; }
  std::filesystem::path settings() const { return path_ / "Settings"; }

  // Whole-file helpers for checks and fixtures.
  static std::string Read(const std::filesystem::path& file);
  static void Write(const std::filesystem::path& file, const std::string& text);
  // The lines of a CR LF file.
  static std::vector<std::string> Lines(const std::filesystem::path& file);

 private:
  std::filesystem::path path_;
};

}  // namespace test
