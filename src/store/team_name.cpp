#include "store/team_name.h"

#include <algorithm>

#include "league/basic_text.h"

namespace store {
namespace {

bool BeginsOrEndsWithBlank(std::string_view text) {
  return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

constexpr const char* kEdgeBlank = "A team name cannot begin or end with a blank.";

}  // namespace

std::string TeamNameProblem(std::string_view city, std::string_view nickname) {
  if (city.empty()) return "Please enter the team's city.";
  if (nickname.empty()) return "Please enter the team's name.";
  // A blank at the inner end of either box would make a double blank inside
  // the name: both boxes are held to the rule of the whole name.
  if (BeginsOrEndsWithBlank(city) || BeginsOrEndsWithBlank(nickname)) return kEdgeBlank;
  return TeamNameProblem(std::string(city) + " " + std::string(nickname));
}

std::string TeamNameProblem(std::string_view name) {
  if (name.empty()) return "A team needs a name.";
  // Counted in bytes, as the file system counts them: a letter beyond plain
  // ASCII takes two or more.
  if (name.size() > kLongestTeamName)
    return "A team name can be at most " + std::to_string(kLongestTeamName) +
           " characters long, city and name together, and each accented letter or other " +
           "special character counts as two or more.";
  if (name.find_first_of("/\\") != std::string::npos) return "A team name cannot contain / or \\.";
  if (name.find("..") != std::string::npos) return "A team name cannot contain \"..\".";
  if (name.find(',') != std::string::npos) return "A team name cannot contain a comma.";
  if (std::any_of(name.begin(), name.end(), league::IsControlByte))
    return "A team name cannot contain control characters.";
  if (name.front() == '.') return "A team name cannot begin with a dot.";
  if (BeginsOrEndsWithBlank(name)) return kEdgeBlank;
  return "";
}

}  // namespace store
