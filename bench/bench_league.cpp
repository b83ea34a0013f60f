#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "franchise/team_creator.h"
#include "league/random.h"
#include "league/team_ratings.h"
#include "store/folders.h"

namespace {

struct Generator {
  bench::QuietHost host;
  bench::ScratchFolder folder;
  league::TeamRatings ratings;
  franchise::TeamCreator creator{host, store::Folders(folder.path()), ratings};
};

// Target: under 5 us a team. GenTeam rates the team it made, so this is the
// cost of a generated and rated team: 77 draws, eleven records, one rating.
void BM_GenTeamAndRate(benchmark::State& state) {
  Generator g;
  for (auto _ : state) {
    g.creator.GenTeam();
    benchmark::DoNotOptimize(g.ratings.TeamOverall);
  }
}
BENCHMARK(BM_GenTeamAndRate);

void BM_GenTeamAndRateWithoutClockDraws(benchmark::State& state) {
  Generator g;
  bench::CheapDraws draws;
  for (auto _ : state) {
    g.creator.GenTeam();
    benchmark::DoNotOptimize(g.ratings.TeamOverall);
  }
}
BENCHMARK(BM_GenTeamAndRateWithoutClockDraws);

// The strongest band of the default league: teams generated until one rates
// 88 or more, timed per accepted team.
void BM_GenTeamUntilOverall88(benchmark::State& state) {
  Generator g;
  long tries = 0;
  for (auto _ : state) {
    do {
      g.creator.GenTeam();
      ++tries;
    } while (g.ratings.TeamOverall < 88);
  }
  state.counters["tries per team"] =
      benchmark::Counter(static_cast<double>(tries) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GenTeamUntilOverall88)->Unit(benchmark::kMillisecond);

}  // namespace
