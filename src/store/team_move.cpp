#include "store/team_move.h"

#include "store/team_name.h"

namespace store {

bool MoveTeamFile(FileStep& step, const Folders& folders, std::string_view name,
                  std::string_view from, std::string_view to) {
  const std::filesystem::path destination = folders.league(to) / name;
  if (std::string problem = TeamNameProblem(name); !problem.empty()) {
    step.Refuse(destination, InSentence(std::move(problem)));
    return false;
  }
  // Whatever holds the name already would be lost under the moved file, or
  // would keep it out: the move waits until the name is free.
  std::string text;
  std::error_code error;
  if (step.Read(destination, text, error) != FileState::Missing) {
    const auto held = error == std::errc::is_a_directory ? std::errc::is_a_directory
                                                         : std::errc::file_exists;
    step.Refuse(destination, ReasonText(std::make_error_code(held)));
    return false;
  }
  return step.Move(folders.league(from) / name, destination);
}

}  // namespace store
