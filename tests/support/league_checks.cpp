/*
 * Checks a program folder and the franchise screen after a test has run. It looks for hidden files
 * left in the settings and league folders, and checks that each league holds readable
 * eleven-player teams, each team in one league only. It also checks that the settings folder holds
 * only the game's files, that on-screen standings balance and name the league's own teams, and
 * that saved standings rows match the saved week. Each check returns its problems as sentences, so
 * a test can expect an empty list.
 */
#include "league_checks.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "franchise/fixture_table.h"
#include "franchise/saved_files.h"
#include "game_folder.h"
#include "league/player_record.h"
#include "league/standings.h"
#include "store/folders.h"
#include "store/settings_file.h"
#include "store/team_file.h"
#include "ui/pump.h"

namespace test {
namespace {

// Lets store::LoadTeam run outside the game's event loop: it handles no events, never waits and
// reports the clock as 0.
struct NoPump : ui::Pump {
  void DoEvents() override {}
  void WaitUntil(const std::function<bool()>&) override {}
  double Clock() override { return 0; }
};

bool IsGameSettingsFile(const std::string& name) {
  if (name == "settings.tvl" || name == "Alerts.tvl") return true;
  // Besides the two fixed names, only 13-character names such as "StatRankC.tvl" qualify, with a
  // letter from A to F after "StatRank".
  return name.size() == 13 && name.starts_with("StatRank") && name.ends_with(".tvl") &&
         name[8] >= 'A' && name[8] <= 'F';
}

}  // namespace

std::vector<std::string> HiddenFiles(const std::filesystem::path& program) {
  const store::Folders folders(program);
  std::vector<std::filesystem::path> all{folders.settings()};
  for (std::string_view rank : league::kRanksAToF) all.push_back(folders.league(rank));
  std::vector<std::string> hidden;
  for (const std::filesystem::path& folder : all) {
    std::error_code error;
    // With the error code, a missing or unlistable folder adds nothing instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      if (entry.path().filename().string().starts_with("."))
        hidden.push_back(entry.path().lexically_relative(program).generic_string());
  }
  std::sort(hidden.begin(), hidden.end());  // a folder lists in no set order
  return hidden;
}

std::vector<std::string> LeagueProblems(const std::filesystem::path& program, bool sixEach) {
  const store::Folders folders(program);
  std::vector<std::string> problems;
  std::map<std::string, std::string> leagueOf;
  NoPump pump;
  for (std::string_view rank : league::kRanksAToF) {
    const std::string where(rank);
    int teams = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folders.league(rank), error)) {
      const std::string name = entry.path().filename().string();
      // Hidden staged files are left to HiddenFiles.
      if (name.starts_with(".")) continue;  // the game never sees it
      if (!entry.is_regular_file()) {
        problems.push_back(where + ": " + name + " is no file");
        continue;
      }
      ++teams;
      std::vector<std::string> roster;
      // A failed load is reported, but the record loop below still runs over whatever the roster
      // holds.
      if (!store::LoadTeam(pump, roster, entry.path()))
        problems.push_back(where + ": " + name + " cannot be read");
      else if (roster.size() != 11)
        problems.push_back(where + ": " + name + " has " + std::to_string(roster.size()) +
                           " players");
      for (const std::string& record : roster)
        if (league::GetPlayerField(record, league::Field::Training).size() != 1)
          problems.push_back(where + ": " + name + " has a broken record: " + record);
      // The first league a name was found in is kept, so a duplicate reports both leagues.
      if (auto [at, fresh] = leagueOf.emplace(name, where); !fresh)
        problems.push_back(name + " is in " + at->second + " and " + where);
    }
    // The iterator sets the error when listing fails; teams counted before the failure still
    // count.
    if (error) problems.push_back(where + " cannot be listed");
    if (sixEach && teams != 6)
      problems.push_back(where + " has " + std::to_string(teams) + " teams");
  }
  // Six leagues of six teams give 36 distinct names; a duplicated name lowers the count.
  if (leagueOf.size() != 36)
    problems.push_back(std::to_string(leagueOf.size()) + " different teams");
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folders.settings(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(".") && !IsGameSettingsFile(name))
      problems.push_back("stray file in the settings folder: " + name);
  }
  return problems;
}

std::vector<std::string> StandingsProblems(franchise::Franchise& screen,
                                           const std::filesystem::path& program) {
  std::vector<std::string> problems;
  for (std::string_view rank : league::kRanksFToA) {
    const std::string where(rank);
    std::vector<std::string> booked;
    int wins = 0, losses = 0;
    for (const std::string& row : screen.standings(rank).items()) {
      int w = 0, l = 0, t = 0;
      // A row must begin "(w-l-t)". A malformed row is reported and adds nothing, since its counts
      // stay 0.
      if (std::sscanf(row.c_str(), "(%d-%d-%d)", &w, &l, &t) != 3)
        problems.push_back(where + ": malformed row " + row);
      wins += w;
      losses += l;
      booked.emplace_back(league::StandingsName(row));
    }
    std::vector<std::string> teams = screen.leagueList(rank);
    std::sort(booked.begin(), booked.end());
    std::sort(teams.begin(), teams.end());
    if (booked != teams) problems.push_back(where + ": the standings name other teams");
    // Ties are not summed; only the league's total wins and losses must be equal.
    if (wins != losses)
      problems.push_back(where + ": " + std::to_string(wins) + " wins beside " +
                         std::to_string(losses) + " losses");
  }
  const store::Folders folders(program);
  // IsLeagueName is tested first, so a caption that is not a rank never becomes part of a path.
  if (!league::IsLeagueName(screen.MyRank.caption()) ||
      !std::filesystem::is_regular_file(folders.league(screen.MyRank.caption()) /
                                        screen.TeamName.caption()))
    problems.push_back("the user's team \"" + screen.TeamName.caption() + "\" is not in \"" +
                       screen.MyRank.caption() + "\"");
  return problems;
}

std::vector<std::string> GamesPlayedProblems(const std::filesystem::path& program) {
  const store::Folders folders(program);
  const std::string week = store::ReadSetting(folders, "Week");
  const std::optional<int> number = franchise::WeekNumber(week);
  // "Draft": a season's end whose draft is owed, saved with its final rows.
  if (!number && week != "Off Season" && week != "Draft")
    return {"the saved week \"" + week + "\" is none to play"};
  // A numbered week means one fewer game played, so week 4 means 3. Off Season and Draft both
  // stand for a finished season of 10.
  const int played = number ? *number - 1 : 10;
  std::vector<std::string> problems;
  for (std::string_view rank : league::kRanksAToF) {
    const std::string where(rank);
    const std::vector<std::string> rows =
        GameFolder::Lines(folders.settings() / franchise::StandingsFile(rank));
    if (rows.size() != 6)
      problems.push_back(where + ": " + std::to_string(rows.size()) + " standings rows");
    for (const std::string& row : rows) {
      int w = 0, l = 0, t = 0;
      // Each saved row's wins, losses and ties must add up to the games played by that week.
      if (std::sscanf(row.c_str(), "(%d-%d-%d)", &w, &l, &t) != 3 || w + l + t != played)
        problems.push_back(where + ": \"" + row + "\" saved at " + week);
    }
  }
  return problems;
}

std::vector<std::string> ResultsShown(draft::FResults& results) {
  // The champion comes first, then the labels in this fixed order, then each list's rows.
  std::vector<std::string> shown{results.Champ.caption()};
  for (const ui::Label* label :
       {&results.Label5, &results.Label6, &results.Label16, &results.Label15, &results.Label8,
        &results.Label7, &results.Label20, &results.Label19, &results.Label12, &results.Label11,
        &results.Label24, &results.Label23})
    shown.push_back(label->caption());
  for (const ui::ListBox* list : {&results.List1, &results.List2, &results.List3, &results.List4,
                                  &results.List5, &results.List6}) {
    const std::vector<std::string> rows = list->items();
    shown.insert(shown.end(), rows.begin(), rows.end());
    // The "--" after each list keeps rows from running into the next list's rows, so a row moved
    // between lists still shows as a difference.
    shown.push_back("--");
  }
  return shown;
}

}  // namespace test
