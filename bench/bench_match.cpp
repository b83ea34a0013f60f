#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_support.h"
#include "league/random.h"
#include "match/game_simulation.h"
#include "match/match_links.h"

namespace {

class QuietLinks : public match::MatchLinks {
 public:
  void ShowStartScreen() override {}
  void SetFranchiseScores(int, int) override {}
  std::string FranchiseTeamName() override { return ""; }
  void SetLooseOrWin(const std::string&) override {}
  void ShowFranchiseScreen() override {}
};

// A standard roster of eleven: six lead-line players and five in training.
std::vector<std::string> Roster(const std::string& club) {
  return {
      "Marc " + club + ",GO,88,84,72,92,80,24,N",    "Luc " + club + ",LD,85,83,75,90,82,23,N",
      "Remi " + club + ",RD,84,81,74,89,83,22,N",    "Leo " + club + ",LF,86,84,91,72,83,21,N",
      "Cyril " + club + ",CF,89,88,93,70,86,25,N",   "Raoul " + club + ",RF,85,82,90,71,83,20,N",
      "Lars " + club + ",LD,78,76,70,82,76,19,Y",    "Rolf " + club + ",RD,77,75,71,81,75,18,Y",
      "Lennart " + club + ",LF,79,78,82,70,77,19,Y", "Carl " + club + ",CF,80,79,84,71,77,20,Y",
      "Ruben " + club + ",RF,78,77,81,70,76,18,Y"};
}

struct Silent {
  bench::QuietHost host;
  QuietLinks links;
  match::GameSimulation simulation{host, links};
  Silent() { simulation.LoadSimTeams(Roster("Northmoor"), Roster("Southfield")); }
};

// Target: under 20 us a match. One face-off and 600 steps, the message pump
// after every step included. A match asks for about 1,070 clock-seeded draws,
// some 13 us of it (see bench_random); the benchmark below sets the engine's
// own work apart from them.
void BM_SilentMatch(benchmark::State& state) {
  Silent silent;
  for (auto _ : state) {
    silent.simulation.SimGame();
    benchmark::DoNotOptimize(silent.simulation.SimScore1);
  }
}
BENCHMARK(BM_SilentMatch);

void BM_SilentMatchWithoutClockDraws(benchmark::State& state) {
  Silent silent;
  bench::CheapDraws draws;
  for (auto _ : state) {
    silent.simulation.SimGame();
    benchmark::DoNotOptimize(silent.simulation.SimScore1);
  }
  state.counters["draws/match"] =
      benchmark::Counter(static_cast<double>(draws.count) / state.iterations());
}
BENCHMARK(BM_SilentMatchWithoutClockDraws);

}  // namespace
