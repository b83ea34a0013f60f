// The kill test's child: plays the franchise of a program folder season
// after season, silently, until it is killed. A new franchise is started
// when the folder holds none; otherwise the saved one is loaded. Progress
// goes to standard output as one byte per sixteen pumps of the screens,
// with "R" once the franchise stands and "S" as a season's end begins, so
// the test can choose its moment without a clock. A third argument N makes
// the driver kill itself at the Nth pump after a season's end has begun:
// the very moment a kill from outside would rarely hit.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "draft/results_screen.h"
#include "franchise/franchise_screen.h"
#include "game/screens.h"
#include "league/settings_file.h"
#include "scripted_host.h"
#include "season_player.h"
#include "seeded_random.h"

namespace {

void Mark(char mark) {
  if (write(STDOUT_FILENO, &mark, 1) != 1) std::_Exit(3);
}

class ReportingHost : public test::ScriptedHost {
 public:
  long dieAt = 0;  // pumps after a season's end begins; 0: never
  bool seasonEnd = false;

  void DoEvents() override {
    ScriptedHost::DoEvents();
    if (++pumps_ % 16 == 0) Mark('.');
    if (seasonEnd && dieAt > 0 && --dieAt == 0) raise(SIGKILL);
  }

 private:
  long pumps_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: season_driver <program folder> <seed> [pumps to die at]\n");
    return 2;
  }
  const league::Folders folders(argv[1]);
  test::SeededRandom draws(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
  ReportingHost host;
  host.clockStep = 0.25;  // the draft's pauses pass on the virtual clock
  if (argc == 4) host.dieAt = std::strtol(argv[3], nullptr, 10);
  game::Screens screens(host, folders);
  test::SeasonPlayer player(screens, host);
  if (league::ReadSetting(folders, "Team").empty())
    player.StartNew();
  else
    player.Load();
  Mark('R');

  franchise::Franchise& screen = screens.franchise();
  for (long step = 1;; ++step) {
    if (screen.NextWeek.caption() == "Off Season") {
      Mark('S');
      host.seasonEnd = true;
    }
    if (!player.Step()) {
      std::fprintf(stderr, "season_driver: no step from \"%s\"\n",
                   screen.NextWeek.caption().c_str());
      return 1;
    }
    if (screens.results().visible()) {
      player.Draft();
      player.NewSeason();
    } else if (step % 3 == 0) {
      screen.SaveGame();  // a player who saves now and then
    }
    host.boxes.clear();
  }
}
