/*
 * Flattens what the screens show into lines of text for comparison: the franchise screen's
 * captions, each league's team list and standings, the alerts and both lines of players. The
 * results screen's lines follow when that screen is visible. LoadedShown builds a fresh host and
 * screens over the folder and clicks Load, so a run's screens can be compared with a separate load
 * of the same files.
 */
#include "shown_position.h"

#include "draft/results_screen.h"
#include "franchise/franchise_screen.h"
#include "franchise/startup.h"
#include "league_checks.h"
#include "scripted_host.h"

namespace test {
namespace {

// The position the franchise screen shows: what a save writes and a load
// reads, line by line.
std::vector<std::string> Position(franchise::Franchise& screen) {
  std::vector<std::string> lines = {screen.TeamName.caption(), screen.MyRank.caption(),
                                    screen.NextWeek.caption(), screen.Season.caption(),
                                    screen.Champion.caption()};
  auto add = [&](const std::vector<std::string>& list) {
    lines.insert(lines.end(), list.begin(), list.end());
    // A "--" line ends each list, so an item that moves from one list to the next changes the
    // output.
    lines.push_back("--");
  };
  // Leagues come in kRanksFToA order, each giving its team list and then its standings.
  for (std::string_view rank : league::kRanksFToA) {
    add(screen.leagueList(rank));
    add(screen.standings(rank).items());
  }
  add(screen.Alerts.items());
  add(screen.MainList);
  add(screen.TrainList);
  return lines;
}

}  // namespace

std::vector<std::string> Shown(game::Screens& screens) {
  std::vector<std::string> shown = Position(screens.franchise());
  if (screens.results().visible()) {
    const std::vector<std::string> results = ResultsShown(screens.results());
    shown.insert(shown.end(), results.begin(), results.end());
  }
  return shown;
}

std::vector<std::string> ResultsOnScreen(game::Screens& screens) {
  return ResultsShown(screens.results());
}

std::vector<std::string> LoadedShown(const GameFolder& folder, ShownPart shown) {
  ScriptedHost host;
  game::Screens screens(host, store::Folders(folder.path()));
  // The fresh host has no answers queued, so any Yes/No box during the load gets No and fails the
  // test.
  screens.startup().HighButton5_Click();
  return shown(screens);
}

}  // namespace test
