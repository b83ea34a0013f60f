#include "game_folder.h"

#include <fstream>
#include <random>
#include <sstream>

namespace test {

GameFolder::GameFolder() {
  std::random_device seed;
  path_ = std::filesystem::temp_directory_path() /
          ("tarvolink-test-" + std::to_string(seed()) + std::to_string(seed()));
  for (const char* rank : {"Rank A", "Rank B", "Rank C", "Rank D", "Rank E", "Rank F"})
    std::filesystem::create_directories(league(rank));
  std::filesystem::create_directories(settings());
}

GameFolder::~GameFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string GameFolder::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void GameFolder::Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> GameFolder::Lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::string text = Read(file);
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace test
