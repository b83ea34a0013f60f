// The kill test's child: plays the franchise of a program folder season
// after season, silently, until it is killed. A new franchise is started
// when the folder holds none; otherwise the saved one is loaded. Progress
// goes to standard output as one byte per sixteen pumps of the screens,
// with "R" once the franchise stands and "S" as a season's end begins, so
// the test can choose its moment without a clock. A third argument N makes
// the driver kill itself at the Nth pump after a season's end has begun:
// the very moment a kill from outside would rarely hit.
//
// A fourth argument plays one cycle instead, from the saved week through
// the season's end, the draft and "New Season", and then ends: "count"
// only reports each file rename from the moment the franchise stands, as
// one letter telling the step it belongs to (w a week, s a save, e the
// season's end, d the draft, n "New Season"); "before:N" and "after:N" also
// kill the driver just before or just after the Nth of them. The renames
// are those of the C library, which std::filesystem::rename goes through.
// "at:MOMENT" kills it at a moment a player may quit between the season's
// end and "New Season" (see kMoments).
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "draft/draft_screen.h"
#include "draft/results_screen.h"
#include "draft/select_draft_screen.h"
#include "franchise/franchise_screen.h"
#include "game/screens.h"
#include "scripted_host.h"
#include "season_player.h"
#include "seeded_random.h"
#include "store/settings_file.h"

namespace {

void Mark(char mark) {
  if (write(STDOUT_FILENO, &mark, 1) != 1) std::_Exit(3);
}

// The renames of a cycle, counted once the franchise stands.
struct RenameWatch {
  bool cycle = false;
  bool counting = false;
  char step = '?';  // the letter of the step under way
  long count = 0;
  long dieAt = 0;  // 0: never
  bool before = false;

  // "count", "before:N" or "after:N".
  bool Parse(const char* text) {
    cycle = true;
    if (std::strcmp(text, "count") == 0) return true;
    before = std::strncmp(text, "before:", 7) == 0;
    if (!before && std::strncmp(text, "after:", 6) != 0) return false;
    dieAt = std::strtol(text + (before ? 7 : 6), nullptr, 10);
    return dieAt > 0;
  }
};

RenameWatch watch;

// The moments of "at:": on the results screen; in the draft before the
// user's turn; on the release screen; once the user has released a player;
// once the user has picked, the draft going on; after the draft's end.
constexpr const char* kMoments[] = {"results", "draft", "release", "released", "picked", "drafted"};

class ReportingHost : public test::ScriptedHost {
 public:
  long dieAt = 0;  // pumps after a season's end begins; 0: never
  bool seasonEnd = false;
  std::function<bool()> dieWhen;  // asked at every pump, when set

  void DoEvents() override {
    // Asked before the scripted player acts too: a screen the player closes
    // at once is still open as the pump begins.
    if (dieWhen && dieWhen()) raise(SIGKILL);
    ScriptedHost::DoEvents();
    if (++pumps_ % 16 == 0 && !watch.cycle) Mark('.');
    if (seasonEnd && dieAt > 0 && --dieAt == 0) raise(SIGKILL);
    if (dieWhen && dieWhen()) raise(SIGKILL);
  }

 private:
  long pumps_ = 0;
};

// Kills the driver at the moment named, as far as the pumps can tell it;
// the moments between the steps the main loop tells itself.
std::function<bool()> DieAt(const std::string& moment, game::Screens& screens) {
  auto usersTurnCame = std::make_shared<bool>(false);
  return [moment, &screens, usersTurnCame] {
    draft::FDraft& draft = screens.draftScreen();
    if (!draft.visible()) return false;
    *usersTurnCame = *usersTurnCame || draft.WaitingForPick();
    if (moment == "draft") return draft.Events.count() >= 2 && !*usersTurnCame;
    if (moment == "release") return screens.selectDraft().visible();
    if (moment == "released") return draft.WaitingForPick() && !draft.tempPer.empty();
    if (moment == "picked") return *usersTurnCame && !draft.WaitingForPick();
    return false;
  };
}

// "at:MOMENT" of the command line: the moment, or "" when it names none.
std::string MomentOf(const char* text) {
  if (std::strncmp(text, "at:", 3) != 0) return "";
  for (const char* moment : kMoments)
    if (std::strcmp(text + 3, moment) == 0) return moment;
  return "";
}

}  // namespace

// Every rename of the program, the game's own through std::filesystem
// included, passes here on its way to the kernel.
extern "C" int rename(const char* from, const char* to) noexcept {
  const bool dies = watch.counting && ++watch.count == watch.dieAt;
  if (dies && watch.before) raise(SIGKILL);
  const int result = renameat(AT_FDCWD, from, AT_FDCWD, to);
  if (watch.counting && watch.cycle) Mark(watch.step);
  if (dies) raise(SIGKILL);
  return result;
}

int main(int argc, char** argv) {
  const std::string moment = argc == 5 ? MomentOf(argv[4]) : "";
  if (!moment.empty()) watch.cycle = true;
  if (argc < 3 || argc > 5 || (argc == 5 && moment.empty() && !watch.Parse(argv[4]))) {
    std::fprintf(stderr,
                 "usage: season_driver <program folder> <seed> [pumps to die at "
                 "[count | before:N | after:N | at:MOMENT]]\n");
    return 2;
  }
  const store::Folders folders(argv[1]);
  test::SeededRandom draws(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
  ReportingHost host;
  host.clockStep = 0.25;  // the draft's pauses pass on the virtual clock
  if (argc >= 4) host.dieAt = std::strtol(argv[3], nullptr, 10);
  game::Screens screens(host, folders);
  test::SeasonPlayer player(screens, host);
  if (!moment.empty()) host.dieWhen = DieAt(moment, screens);
  if (store::ReadSetting(folders, "Team").empty())
    player.StartNew();
  else
    player.Load();
  Mark('R');
  watch.counting = true;

  franchise::Franchise& screen = screens.franchise();
  for (long step = 1;; ++step) {
    // A franchise saved at its season's end comes back to its draft.
    if (!screens.results().visible()) {
      const bool seasonEnds = screen.NextWeek.caption() == "Off Season";
      if (seasonEnds) {
        Mark('S');
        host.seasonEnd = true;
      }
      watch.step = seasonEnds ? 'e' : 'w';
      if (!player.Step()) {
        std::fprintf(stderr, "season_driver: no step from \"%s\"\n",
                     screen.NextWeek.caption().c_str());
        return 1;
      }
    }
    if (screens.results().visible()) {
      if (moment == "results") raise(SIGKILL);
      watch.step = 'd';
      player.Draft();
      if (moment == "drafted") raise(SIGKILL);
      watch.step = 'n';
      player.NewSeason();
      if (watch.cycle) return 0;
    } else if (step % 3 == 0) {
      watch.step = 's';
      screen.SaveGame();  // a player who saves now and then
    }
    host.boxes.clear();
  }
}
