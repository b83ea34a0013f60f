/*
 * Gives each test its own program folder under a random name, with six league folders and a
 * settings folder, and removes it with everything below it when the test ends. Static helpers
 * read, write and split whole files. Contents snapshots the tree for comparison. Plant swaps a
 * data file for something the game cannot read.
 */
#include "game_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "store/whole_file.h"

namespace test {

namespace {

std::filesystem::path Parent() {
  std::error_code error;
  // The error code keeps is_directory from throwing where /dev/shm is absent. The folder is used
  // only if it is also writable.
  if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0)
    return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

}  // namespace

GameFolder::GameFolder() {
  std::random_device seed;
  // Two draws are joined so that tests running at the same time are unlikely to share a folder.
  path_ = Parent() / ("tarvolink-test-" + std::to_string(seed()) + std::to_string(seed()));
  for (const char* rank : {"Rank A", "Rank B", "Rank C", "Rank D", "Rank E", "Rank F"})
    std::filesystem::create_directories(league(rank));
  std::filesystem::create_directories(settings());
}

GameFolder::~GameFolder() {
  std::error_code ignored;
  // A failed removal is ignored rather than thrown from the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::map<std::string, std::string> GameFolder::Contents() const {
  std::map<std::string, std::string> contents;
  // A folder the test made unreadable shows as a folder, holding nothing.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           path_, std::filesystem::directory_options::skip_permission_denied)) {
    // The link itself is taken, not its target, so a link to /dev/zero shows as a kind and is
    // never read.
    const auto status = entry.symlink_status();
    contents[entry.path().lexically_relative(path_).generic_string()] =
        std::filesystem::is_regular_file(status)
            ? Read(entry.path())
            : "kind " + std::to_string(static_cast<int>(status.type()));
  }
  return contents;
}

std::string GameFolder::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void GameFolder::Write(const std::filesystem::path& file, const std::string& text) {
  // An existing file is truncated. A file that cannot be opened gets nothing, and no error is
  // raised.
  std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> GameFolder::Lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::string text = Read(file);
  size_t start = 0;
  // "a\r\nb" gives "a" and "b"; "a\r\n" gives only "a", since a trailing CR LF leaves no empty
  // last line.
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

const char* Describe(Unreadable kind) {
  switch (kind) {
    case Unreadable::Folder:
      return "Folder";
    case Unreadable::Pipe:
      return "NamedPipe";
    case Unreadable::EndlessDevice:
      return "LinkToAnEndlessDevice";
    case Unreadable::DanglingLink:
      return "DanglingLink";
    case Unreadable::Oversized:
      return "OversizedFile";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

void GameFolder::Plant(const std::filesystem::path& file, Unreadable kind) {
  // The text is taken before the removal so that Oversized can repeat it. A missing file reads as
  // empty.
  const std::string text = Read(file);
  std::filesystem::remove_all(file);
  switch (kind) {
    case Unreadable::Folder:
      std::filesystem::create_directory(file);
      break;
    case Unreadable::Pipe:
      ::mkfifo(file.c_str(), 0600);
      break;
    case Unreadable::EndlessDevice:
      std::filesystem::create_symlink("/dev/zero", file);
      break;
    case Unreadable::DanglingLink:
      std::filesystem::create_symlink(file.parent_path() / "nowhere", file);
      break;
    case Unreadable::Oversized: {
      std::string big;
      while (big.size() <= store::kFileSizeLimit) big += text.empty() ? "\r\n" : text;
      Write(file, big);
      break;
    }
  }
}

}  // namespace test
