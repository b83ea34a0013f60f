#include "league/team_move.h"

#include <system_error>

#include "league/team_name.h"
#include "league/whole_file.h"

namespace league {

bool MoveTeamFile(const Folders& folders, std::string_view name, std::string_view from,
                  std::string_view to) {
  if (!TeamNameProblem(name).empty() || !IsLeagueName(from) || !IsLeagueName(to)) return false;
  const std::filesystem::path source = folders.league(from) / name;
  const std::filesystem::path destination = folders.league(to) / name;
  std::error_code error;
  if (std::filesystem::exists(destination, error) || error) return false;
  if (!std::filesystem::is_regular_file(source, error)) return false;
  std::string text;
  if (ReadWholeFile(source, text) != FileState::Read || !WriteWholeFile(destination, text))
    return false;
  std::filesystem::remove(source, error);
  return true;
}

}  // namespace league
