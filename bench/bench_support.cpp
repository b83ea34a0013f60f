/*
 * Implements the bench helpers: reporting a job against its bare file work, the bare atomic
 * rewrite of a step, and the scratch program folder. ReadAndRewrite reads each file whole and
 * hands the texts to BareStep, which writes hidden temporaries, syncs, writes the first file
 * directly, renames the rest over their targets, removes files and syncs again. ScratchFolder
 * makes the rank and settings folders under the temporary directory and deletes the whole tree
 * when destroyed.
 */
#include "bench_support.h"

#include <unistd.h>

#include <set>

#include "store/disk_sync.h"
#include "store/whole_file.h"

namespace bench {

void ReportAgainstBareIO(benchmark::State& state, const std::string& job,
                         std::chrono::steady_clock::duration timed,
                         std::chrono::steady_clock::duration bare) {
  auto seconds = [](std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
  };
  const double iterations = static_cast<double>(state.iterations());
  state.counters[job + " ms"] = 1e3 * seconds(timed) / iterations;
  state.counters["bare I/O ms"] = 1e3 * seconds(bare) / iterations;
  // A ratio of sums, not a mean of ratios: 130 ms timed against 100 ms bare over any number of
  // iterations reports 1.3.
  state.counters[job + "/bare I/O"] = seconds(timed) / seconds(bare);
}

void BareStep(const std::vector<std::pair<std::filesystem::path, std::string>>& writes,
              const std::vector<std::filesystem::path>& removals) {
  auto temp = [](const std::filesystem::path& file) {
    // "Rank A/Team 1" becomes "Rank A/.Team 1.tmp", in the same folder, so the later rename stays
    // within one file system.
    return file.parent_path() / ("." + file.filename().string() + ".tmp");
  };
  // A set, so a folder shared by many files is synced once per pass.
  std::set<std::filesystem::path> folders;
  for (const std::filesystem::path& file : removals) folders.insert(file.parent_path());
  for (const auto& [file, text] : writes) folders.insert(file.parent_path());
  // The first write stands for the journal, made on its own below.
  for (size_t i = 1; i < writes.size(); ++i) {
    std::error_code error;
    store::WriteNewFile(temp(writes[i].first), writes[i].second, store::DataSync::Later, error);
  }
  std::filesystem::path failed;
  // Every temporary reaches the disk before any rename can expose it.
  store::SyncFileSystems(folders, failed);
  if (!writes.empty()) {
    store::WriteWholeFile(writes[0].first, writes[0].second);
    store::SyncFolder(writes[0].first.parent_path());
  }
  for (size_t i = 1; i < writes.size(); ++i)
    std::filesystem::rename(temp(writes[i].first), writes[i].first);
  for (const std::filesystem::path& file : removals) std::filesystem::remove(file);
  store::SyncFileSystems(folders, failed);
  if (!writes.empty()) store::SyncFolder(writes[0].first.parent_path());
}

void ReadAndRewrite(const std::vector<std::filesystem::path>& files) {
  std::vector<std::pair<std::filesystem::path, std::string>> writes;
  for (const std::filesystem::path& file : files) {
    std::string text;
    store::ReadWholeFile(file, text);
    writes.emplace_back(file, std::move(text));
  }
  BareStep(writes);
}

ScratchFolder::ScratchFolder() {
  // The process id keeps two bench programs running at once out of each other's folders.
  path_ = std::filesystem::temp_directory_path() / ("tarvolink-bench-" + std::to_string(getpid()));
  for (const char* rank : {"Rank A", "Rank B", "Rank C", "Rank D", "Rank E", "Rank F"})
    std::filesystem::create_directories(path_ / "Teams" / rank);
  std::filesystem::create_directories(path_ / "Settings");
}

ScratchFolder::~ScratchFolder() {
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace bench
