#pragma once
// The kill tests' child, season_driver, started on a program folder: its
// progress is read from a pipe, and it is killed from outside or waited for
// as it kills itself.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test {

class Driver {
 public:
  // `args` follow the folder on the driver's command line: the seed, then
  // the pumps to die at and the cycle to play, when given.
  Driver(const std::filesystem::path& folder, const std::vector<std::string>& args);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  pid_t pid() const { return pid_; }

  // Reads progress until `mark` has come, then `more` bytes beyond it;
  // false when the driver ended first.
  bool Await(char mark, long more);
  // Kills the driver at once, or waits for it to kill itself; whether it
  // ended by the kill.
  bool Kill(bool fromOutside);
  // Takes its end, waited for elsewhere; whether it ended by a kill.
  bool Ended(int status);
  // Everything the driver wrote, once it has ended: a cycle's progress is
  // small enough for the pipe to hold meanwhile.
  std::string Output();

 private:
  pid_t pid_ = -1;
  int out_ = -1;
};

}  // namespace test
