/*
 * Starts the season driver as a child whose standard output is a pipe, and lets a test read its
 * progress marks, kill it or reap it. The pid and the pipe's read end are held until destruction,
 * which kills and reaps any child not yet reaped; Kill and Ended clear the pid so that step is
 * skipped.
 */
#include "driver.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace test {

Driver::Driver(const std::filesystem::path& folder, const std::vector<std::string>& args) {
  int ends[2];
  // Close-on-exec keeps both pipe ends out of the child; only the duplicated write end reaches it,
  // as its standard output.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  std::vector<char*> argv{const_cast<char*>(SEASON_DRIVER), const_cast<char*>(folder.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // Spawned rather than forked: a fork would have the test copy its pages
  // on every write while the child starts.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int error = posix_spawn(&pid_, SEASON_DRIVER, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops its write end so reads return end-of-file once the child ends, which Output
  // and Await rely on.
  close(ends[1]);
  if (error != 0) throw std::runtime_error("no driver");
  out_ = ends[0];
}

Driver::~Driver() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(out_);
}

bool Driver::Await(char mark, long more) {
  char buffer[4096];
  bool seen = false;
  while (!seen || more > 0) {
    // Before the mark, reads one byte at a time so no byte past it goes uncounted; after it, at
    // most `more` bytes, e.g. 5000 reads 4096 then 904.
    const ssize_t got = read(out_, buffer, seen ? std::min<long>(more, sizeof buffer) : 1);
    if (got <= 0) return false;
    if (seen)
      more -= got;
    else
      seen = buffer[0] == mark;
  }
  return true;
}

bool Driver::Kill(bool fromOutside) {
  if (fromOutside) kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  return Ended(status);
}

bool Driver::Ended(int status) {
  // Marks the child as reaped so the destructor neither kills nor waits again.
  pid_ = -1;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::string Driver::Output() {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(out_, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  return text;
}

}  // namespace test
