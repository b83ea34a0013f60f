#include "league/team_move.h"

#include <system_error>

#include "league/team_name.h"

namespace league {

bool MoveTeamFile(const Folders& folders, std::string_view name, std::string_view from,
                  std::string_view to) {
  if (!TeamNameProblem(name).empty() || !IsLeagueName(from) || !IsLeagueName(to)) return false;
  const std::filesystem::path source = folders.league(from) / name;
  const std::filesystem::path destination = folders.league(to) / name;
  std::error_code error;
  if (std::filesystem::exists(destination, error) || error) return false;
  if (!std::filesystem::is_regular_file(source, error)) return false;
  // One rename: a program ended at any moment leaves the team in exactly
  // one of the two leagues, never in both.
  std::filesystem::rename(source, destination, error);
  return !error;
}

}  // namespace league
