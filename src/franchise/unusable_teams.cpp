#include "franchise/unusable_teams.h"

#include "league/basic_text.h"
#include "league/ranks.h"
#include "store/team_league.h"

namespace franchise {
namespace {

// How one kind of unusable team is told: the words before and after the
// names, for one name and for several.
struct Telling {
  const char* one;
  const char* oneEnd;
  const char* several;
  const char* severalEnd;
};

// A file that cannot be read whole is never written over with what was read.
constexpr Telling kUnread{
    "The team file ",
    " cannot be read whole. It is left as it is: that team plays with the players that can be "
    "read, and it neither trains nor drafts.",
    "The team files ",
    " cannot be read whole. They are left as they are: those teams play with the players that "
    "can be read, and they neither train nor draft."};

// The draft gives such a team the lead line it lacks.
constexpr Telling kEmpty{
    "The team file ",
    " holds no player. That team plays its games without players until the draft gives it a "
    "lead line.",
    "The team files ",
    " hold no player. Those teams play their games without players until the draft gives them "
    "a lead line."};

// No listing holds them: their leagues play only the fixtures the others fill.
constexpr Telling kNoTeamFile{
    "",
    " is no team file: a folder, a pipe or a link that leads nowhere is in its place. It is left "
    "as it is, and its league plays without that team: each week one of the league's other "
    "teams has no game.",
    "",
    " are no team files: a folder, a pipe or a link that leads nowhere is in each one's place. "
    "They are left as they are, and their leagues play without those teams: each week, for each "
    "of them, one of its league's other teams has no game."};

void Tell(std::string& told, const store::Folders& folders,
          const std::vector<std::filesystem::path>& files, const Telling& telling) {
  if (files.empty()) return;
  std::vector<std::string> names;
  for (const std::filesystem::path& file : files) names.push_back(store::ShownName(folders, file));
  if (!told.empty()) told += "\n\n";
  told += names.size() == 1 ? telling.one + names[0] + telling.oneEnd
                            : telling.several + league::Listed(names) + telling.severalEnd;
}

}  // namespace

std::string UnusableTeamsText(const store::Folders& folders,
                              const Franchise::UnusableTeams& teams) {
  std::vector<std::filesystem::path> entries;
  for (std::string_view rank : league::kRanksFToA)
    for (const std::string& name : store::NoTeamFiles(folders, rank))
      entries.push_back(folders.league(rank) / name);
  std::string told;
  Tell(told, folders, teams.unread, kUnread);
  Tell(told, folders, teams.empty, kEmpty);
  Tell(told, folders, entries, kNoTeamFile);
  return told;
}

}  // namespace franchise
