#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "bench_support.h"
#include "draft/draft_screen.h"
#include "franchise/franchise_screen.h"
#include "franchise/startup.h"
#include "game/screens.h"
#include "qt/qt_host.h"
#include "qt_application.h"

// The window stays live during the longest jobs: the longest time between
// two runs of the Qt event loop while each job runs, with the real Qt host
// offscreen. Target: never more than 16 ms, one frame at 60 Hz. The host
// lets the loop run at most every 10 ms, so a long job's gaps are 10 ms
// plus its longest step between two pumps. The busy figure counts only
// this thread's own time: where the wall figure is far above it, the
// thread was waiting on the disk or on other programs, not working.
namespace {

using Clock = std::chrono::steady_clock;

void StartApplication() {
  bench::StartOffscreenApplication();
  // The offscreen platform warns on every raise; the figures are the report.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

// This thread's processor time: a gap in it is the game's own work, apart
// from the time other programs on a busy machine take the processor away.
Clock::duration ThreadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Notes when each run of the event loop starts and ends, and keeps the
// longest time between the end of one run and the start of the next (the
// time before the first run and after the last included), on the wall
// clock and in this thread's own time.
class LoopWatch {
 public:
  void Start() {
    watching_ = true;
    RunEnded();
  }
  void Stop() {
    RunStarts();
    watching_ = false;
  }
  void RunStarts() {
    if (!watching_) return;
    longest_ = std::max(longest_, Clock::now() - ended_);
    longestBusy_ = std::max(longestBusy_, ThreadTime() - endedBusy_);
  }
  void RunEnded() {
    ended_ = Clock::now();
    endedBusy_ = ThreadTime();
  }
  double longestMs() const { return Ms(longest_); }
  double longestBusyMs() const { return Ms(longestBusy_); }

 private:
  static double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
  }

  bool watching_ = false;
  Clock::time_point ended_;
  Clock::duration endedBusy_{};
  Clock::duration longest_{};
  Clock::duration longestBusy_{};
};

// The real Qt host, its every run of the event loop watched, with the boxes
// answered at once ("Sim" to the season's end) and every wait cut to one
// run of the loop: a pause of the draft runs the loop as soon as it starts,
// so what is measured across it is the work between two pauses, not the
// pause.
class LiveHost : public qtfront::QtHost {
 public:
  void DoEventsNow() override {
    watch.RunStarts();
    QtHost::DoEventsNow();
    watch.RunEnded();
  }
  ui::Answer MessageBox(const std::string&, ui::Icon, ui::Buttons buttons) override {
    return buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
  }
  std::string InputBox(const std::string&) override { return "11"; }
  void WaitUntil(const std::function<bool()>&) override { DoEventsNow(); }

  LoopWatch watch;
};

// A game over a scratch folder with a new franchise in the default league,
// its screens shown as the player would see them.
struct LiveGame {
  bench::ScratchFolder folder;
  LiveHost host;
  game::Screens screens{host, store::Folders(folder.path())};
  franchise::Franchise& franchise = screens.franchise();
  draft::FDraft& draft = screens.draftScreen();

  LiveGame() {
    franchise::Startup& startup = screens.startup();
    startup.Show();
    startup.BuildDefaultLeague();
    startup.HighButton7_Click();  // "Generate"
    startup.HighButton6_Click();  // "Begin": the user's team into "Rank F"
    host.DoEventsNow();
  }
};

// A busy machine stretches a gap now and then: five runs, reported by
// their median and their worst.
void Repeated(benchmark::internal::Benchmark* bench) {
  bench->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("max", [](const std::vector<double>& runs) {
        return *std::max_element(runs.begin(), runs.end());
      });
}

// Runs `job` once per iteration between `prepare` steps that are not timed,
// and reports the longest loop gap over all iterations and the job's mean
// time.
template <typename Prepare, typename Job>
void MeasureGaps(benchmark::State& state, LoopWatch& watch, Prepare prepare, Job job) {
  Clock::duration total{};
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    watch.Start();
    job();
    watch.Stop();
    total += Clock::now() - start;
  }
  state.counters["longest gap ms"] = watch.longestMs();
  state.counters["longest busy gap ms"] = watch.longestBusyMs();
  state.counters["job ms"] =
      std::chrono::duration<double, std::milli>(total).count() / state.iterations();
}

void BM_LeagueBuild(benchmark::State& state) {
  StartApplication();
  LiveGame game;
  franchise::Startup& startup = game.screens.startup();
  MeasureGaps(
      state, game.host.watch, [] {},
      [&] { benchmark::DoNotOptimize(startup.BuildDefaultLeague()); });
}
BENCHMARK(BM_LeagueBuild)->Apply(Repeated);

// "Begin" in a week, every fixture silent; weeks 1 to 10 over and over.
void BM_SimulatedWeek(benchmark::State& state) {
  StartApplication();
  LiveGame game;
  game.franchise.Show();
  game.franchise.SimMode = true;
  MeasureGaps(
      state, game.host.watch,
      [&] {
        if (game.franchise.NextWeek.caption() == "Off Season")
          game.franchise.NextWeek.setCaption("Week 1");
      },
      [&] { game.franchise.HighButton1_Click(); });
}
BENCHMARK(BM_SimulatedWeek)->Apply(Repeated);

void BM_ProspectPool(benchmark::State& state) {
  StartApplication();
  LiveGame game;
  game.draft.Show();
  MeasureGaps(
      state, game.host.watch, [] {}, [&] { game.draft.FillPools(); });
}
BENCHMARK(BM_ProspectPool)->Apply(Repeated);

// Every team's turn taken by the computer: the user's turn waits on the
// user, and the loop runs all through that wait.
void BM_DraftBetweenPauses(benchmark::State& state) {
  StartApplication();
  LiveGame game;
  game.franchise.TeamName.setCaption("");
  game.draft.Show();
  MeasureGaps(
      state, game.host.watch, [&] { game.draft.FillPools(); }, [&] { game.draft.RunDraft(); });
}
BENCHMARK(BM_DraftBetweenPauses)->Apply(Repeated);

// "Sim" to the season's end from week 1, the season's end included; the
// draft that follows waits for the user's click.
void BM_SeasonWithSim(benchmark::State& state) {
  StartApplication();
  LiveGame game;
  MeasureGaps(
      state, game.host.watch,
      [&] {
        game.franchise.NextWeek.setCaption("Week 1");
        game.franchise.Show();
      },
      [&] { game.franchise.Command2_Click(); });
}
BENCHMARK(BM_SeasonWithSim)->Apply(Repeated);

}  // namespace
