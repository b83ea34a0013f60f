#include "store/team_move.h"

#include "store/team_name.h"

namespace store {

bool MoveTeamFile(FileStep& step, const Folders& folders, std::string_view name,
                  std::string_view from, std::string_view to) {
  if (!TeamNameProblem(name).empty() || !league::IsLeagueName(from) || !league::IsLeagueName(to))
    return false;
  const std::filesystem::path destination = folders.league(to) / name;
  std::string text;
  if (step.Read(destination, text) != FileState::Missing) return false;
  return step.Move(folders.league(from) / name, destination);
}

}  // namespace store
