#pragma once
// The invariants of a franchise on disk and on screen, for tests that play
// long or are cut short: each problem found is one line of text.
#include <filesystem>
#include <string>
#include <vector>

#include "draft/results_screen.h"
#include "franchise/franchise_screen.h"

namespace test {

// Every visible entry of the league folders is a team file of eleven whole
// players, no name is in two leagues, there are 36 teams, six in each league
// when `sixEach`, and the settings folder shows only the game's own files.
std::vector<std::string> LeagueProblems(const std::filesystem::path& program, bool sixEach = true);

// The hidden files in the settings and league folders: staged or temporary
// files a step left behind, or its journal; the folder named with each.
std::vector<std::string> HiddenFiles(const std::filesystem::path& program);

// Each league's standings name its teams, each once, and book as many wins
// as losses; the user's team is in the league the screen names.
std::vector<std::string> StandingsProblems(franchise::Franchise& screen,
                                           const std::filesystem::path& program);

// The saved standings and the saved week agree: each league's file holds six
// rows, and every row has played one game a week before the saved one, ten
// in the "Off Season" and at a season's end whose draft is owed ("Draft").
std::vector<std::string> GamesPlayedProblems(const std::filesystem::path& program);

// Everything the results screen shows: the champion, each league's winner
// and loser, and the six final standings, "Rank A" first.
std::vector<std::string> ResultsShown(draft::FResults& results);

}  // namespace test
