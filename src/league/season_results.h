#pragma once
// What the end of a season hands to the results screen.
#include <array>
#include <string>
#include <vector>

namespace league {

struct SeasonResults {
  // Per league, "Rank A" first: the first and the last of its final
  // standings, each of whom changes places with the neighbouring league;
  // empty where nobody does.
  std::array<std::string, 6> winners;
  std::array<std::string, 6> losers;
  std::string champion;
  // The final standings rows, "Rank A" first.
  std::array<std::vector<std::string>, 6> standings;
};

// The results the final standings decide, "Rank A" first: the same whether
// the season has just ended or a saved season's end is read back.
SeasonResults ResultsOf(std::array<std::vector<std::string>, 6> standings);

// A team the results name twice among the winners and losers, or "" when
// each is named once: standing in two leagues' standings, it would move up
// and straight back, or on through a second league.
std::string NamedTwice(const SeasonResults& results);

}  // namespace league
