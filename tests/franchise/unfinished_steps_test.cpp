// A rename the disk refuses once a step's journal stands. Refused once, the
// retry puts the step in place and the game goes on as if nothing happened.
// Refused always, the step is kept on disk but not finished: every screen of
// the franchise closes, the start screen names the file, and the journal and
// its staged file wait. Once the file can be written, "Load" finishes the
// step and goes on from the position it committed.
#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <ostream>

#include "disk_calls.h"
#include "draft/draft_screen.h"
#include "draft/results_screen.h"
#include "draft/select_draft_screen.h"
#include "franchise_fixture.h"
#include "league_checks.h"
#include "match/start_game_screen.h"
#include "nobody.h"
#include "refused_renames.h"
#include "scripted_random.h"
#include "season_player.h"
#include "shown_position.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using Times = RefusedRenames::Times;

enum class Step { Week, SeasonEnd, Draft };

// The refused file, Teams/<rank>/<team>, in a step that rewrites it. The
// user's "F0 Team" wins "Rank F" and "B0 Team" wins "Rank B": both move up a
// league at the season's end, and draft in their new ones.
struct Case {
  const char* name;
  Step step;
  const char* rank;
  const char* team;
  Times times;
};

std::vector<Case> Cases() {
  struct File {
    const char* name;
    Step step;
    const char* rank;
    const char* team;
  };
  const File files[] = {
      {"AWeekAtTheUsersTeam", Step::Week, "Rank F", "F0 Team"},
      {"AWeekAtTheUsersOpponent", Step::Week, "Rank F", "F3 Team"},
      {"TheSeasonsEndAtTheUsersTeamMovingUp", Step::SeasonEnd, "Rank E", "F0 Team"},
      {"TheSeasonsEndAtAComputerTeamMovingUp", Step::SeasonEnd, "Rank A", "B0 Team"},
      {"TheDraftAtTheUsersTeam", Step::Draft, "Rank E", "F0 Team"},
      {"TheDraftAtATeamThatMoved", Step::Draft, "Rank A", "B0 Team"},
  };
  std::vector<Case> cases;
  for (const File& file : files)
    for (Times times : {Times::Once, Times::Always})
      cases.push_back({file.name, file.step, file.rank, file.team, times});
  return cases;
}

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name << (c.times == Times::Once ? ", refused once" : ", refused always");
}

const char* StepName(Step step) {
  switch (step) {
    case Step::Week:
      return "Week 1";
    case Step::SeasonEnd:
      return "The season's end";
    case Step::Draft:
      return "The draft";
  }
  return "";
}

// What every draw of 1 makes of a goalie and of a left wing in the pools;
// a computer team's pick takes the training flag of the player who left.
constexpr const char* kGoalieProspect = "John Johnson,GO,94,94,94,94,94,24,N";
constexpr const char* kLeftWingPick = "John Johnson,LF,94,94,94,94,94,24,Y";

class UnfinishedStepTest : public FranchiseTest, public testing::WithParamInterface<Case> {
 protected:
  franchise::Franchise& screen = screens.franchise();
  SeasonPlayer player{screens, host};
  std::optional<ScriptedRandom> draftDraws;

  void SetUp() override {
    host.clockStep = 0.25;  // the draft's pauses pass on the virtual clock
    StartFranchise("F0 Team", 80);
    screen.Show();
    if (GetParam().step != Step::Week) screen.NextWeek.setCaption("Off Season");
    ASSERT_TRUE(screen.SaveGame());
    if (GetParam().step == Step::Draft) {
      ASSERT_TRUE(player.Step());
    }
    host.boxes.clear();
  }

  // The draft with every draw 1: each computer team releases its last row,
  // a training-line left wing, for the best left wing of the pool; the user
  // releases the goalie, the first of the weakest on the lead line, and
  // picks the best goalie.
  void Draft() {
    draftDraws.emplace().fallback = 1;
    player.Draft();
  }

  void Act(Step step) {
    if (step == Step::Draft)
      Draft();
    else
      player.Step();
  }

  std::vector<std::string> CriticalBoxes() const {
    std::vector<std::string> texts;
    for (const ShownBox& box : host.boxes)
      if (box.icon == ui::Icon::Critical) texts.push_back(box.text);
    return texts;
  }

  // The step kept but not finished: the start screen alone, with "New" and
  // "Load", one box naming the file, and on disk the journal, the staged
  // file, which holds what the step gives the file, and the marks of the
  // removals the journal names, made but kept until the step is finished.
  void ExpectUnfinished(const Case& c) {
    EXPECT_EQ(CriticalBoxes(),
              std::vector<std::string>{
                  std::string(StepName(c.step)) + " is kept, but could not be finished: Teams/" +
                  c.rank + "/" + c.team +
                  " could not be written (permission denied). Once that file can be written, "
                  "\"Load\" finishes it and goes on from there."});
    EXPECT_TRUE(startup.visible());
    EXPECT_TRUE(startup.HighButton4.visible());
    EXPECT_TRUE(startup.HighButton5.visible());
    EXPECT_FALSE(startup.Frame1.visible());
    EXPECT_FALSE(screen.visible());
    EXPECT_FALSE(screens.results().visible());
    EXPECT_FALSE(screens.draftScreen().visible());
    EXPECT_FALSE(screens.selectDraft().visible());
    std::vector<std::string> left{"Settings/.journal",
                                  std::string("Teams/") + c.rank + "/." + c.team + ".new"};
    for (const std::string& line : GameFolder::Lines(folder.settings() / ".journal")) {
      const fs::path removed = line.starts_with("remove ") ? line.substr(7) : "";
      if (!removed.empty())
        left.push_back(
            (removed.parent_path() / ("." + removed.filename().string() + ".new")).string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(HiddenFiles(folder.path()), left);
    EXPECT_NE(GameFolder::Read(folder.settings() / ".journal")
                  .find(std::string("put Teams/") + c.rank + "/" + c.team + "\r\n"),
              std::string::npos);
  }

  // The game from the position the step committed: the next week, or the
  // draft and the new season.
  void ExpectGoesOn(Step step) {
    EXPECT_EQ(LeagueProblems(folder.path()), std::vector<std::string>{});
    if (step == Step::Week) {
      EXPECT_EQ(Shown(screens), LoadedShown(folder));
      EXPECT_EQ(GamesPlayedProblems(folder.path()), std::vector<std::string>{});
      EXPECT_TRUE(screen.visible());
      EXPECT_EQ(screen.NextWeek.caption(), "Week 2");
      EXPECT_TRUE(player.Step());
      EXPECT_EQ(host.boxTexts(), std::vector<std::string>{});
      return;
    }
    if (step == Step::SeasonEnd) {
      // The franchise screen keeps last season's leagues until "New Season":
      // only the results are on show.
      EXPECT_EQ(ResultsOnScreen(screens), LoadedShown(folder, ResultsOnScreen));
      ASSERT_TRUE(screens.results().visible());
      EXPECT_TRUE(screens.results().Command1.enabled());
      EXPECT_FALSE(screen.visible());
      EXPECT_FALSE(fs::exists(folder.league("Rank B") / "B0 Team"));
      EXPECT_FALSE(fs::exists(folder.league("Rank F") / "F0 Team"));
      Draft();
    }
    // Refused once, the draft's end stands and "New Season" is live; after
    // "Load", the new season is on screen already.
    if (screens.draftScreen().visible()) {
      ASSERT_TRUE(screens.draftScreen().Command1.enabled());
      player.NewSeason();
    }
    ExpectDrafted();
  }

  // The new season after the draft: the user's release and pick on the
  // screen and in the saved roster, and the team that moved drafted in its
  // new league.
  void ExpectDrafted() {
    ASSERT_TRUE(screen.visible());
    EXPECT_EQ(screen.NextWeek.caption(), "Week 1");
    EXPECT_EQ(screen.Season.caption(), "1");
    EXPECT_EQ(screen.MyRank.caption(), "Rank E");
    const std::vector<std::string> roster = Roster("F0 Team", 80);
    EXPECT_EQ(screen.MainList, (std::vector<std::string>{roster[1], roster[2], roster[3], roster[4],
                                                         roster[5], kGoalieProspect}));
    EXPECT_EQ(screen.TrainList, std::vector<std::string>(roster.begin() + 6, roster.end()));
    std::vector<std::string> moved = Roster("B0 Team", 70);
    moved.back() = kLeftWingPick;
    EXPECT_EQ(TeamFile("Rank A", "B0 Team"), moved);
    EXPECT_EQ(Shown(screens), LoadedShown(folder));
    EXPECT_EQ(LeagueProblems(folder.path()), std::vector<std::string>{});
    EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
  }
};

TEST_P(UnfinishedStepTest, TheStepIsWholeOrKeptUntilLoadFinishesIt) {
  const Case& c = GetParam();
  const fs::path target = folder.league(c.rank) / c.team;
  const bool existed = fs::exists(target);
  const std::string before = GameFolder::Read(target);
  std::optional<RefusedRenames> refused(std::in_place, target, EACCES, c.times);
  Act(c.step);

  if (c.times == Times::Once) {
    EXPECT_EQ(refused->refusals(), 1);
    EXPECT_EQ(CriticalBoxes(), std::vector<std::string>{});
    EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
  } else {
    EXPECT_EQ(refused->refusals(), 2);
    ExpectUnfinished(c);
    EXPECT_EQ(fs::exists(target), existed);
    EXPECT_EQ(GameFolder::Read(target), before);
    const std::string staged =
        GameFolder::Read(target.parent_path() / ("." + target.filename().string() + ".new"));

    refused.reset();
    host.boxes.clear();
    startup.HighButton5.click();
    EXPECT_EQ(host.boxTexts(), std::vector<std::string>{});
    EXPECT_FALSE(startup.visible());
    EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
    EXPECT_EQ(GameFolder::Read(target), staged);
  }
  host.boxes.clear();
  ExpectGoesOn(c.step);
}

INSTANTIATE_TEST_SUITE_P(RefusedRenames, UnfinishedStepTest, testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           return std::string(info.param.name) + (info.param.times == Times::Once
                                                                      ? "RefusedOnce"
                                                                      : "RefusedAlways");
                         });

// A journal that still cannot be carried out, in a later run: nothing of the
// saved world is read, nothing is swept, and the player is told which file
// stands in the way, until it can be written.
class UnfinishedJournalTest : public FranchiseTest {
 protected:
  std::optional<RefusedRenames> refused;
  static constexpr const char* kCannotFinish =
      "The last step of your franchise could not be finished: Teams/Rank F/F0 Team could not be "
      "written (permission denied). Nothing can be read until it is: once that file can be "
      "written, try again.";

  // Week 1 kept but not finished, beside a temporary file and a staged file
  // that no journal names, as a run ended in the midst of a write leaves.
  void SetUp() override {
    StartFranchise("F0 Team", 80);
    screens.franchise().Show();
    ASSERT_TRUE(screens.franchise().SaveGame());
    refused.emplace(folder.league("Rank F") / "F0 Team", EACCES, RefusedRenames::Times::Always);
    SeasonPlayer(screens, host).Step();
    ASSERT_TRUE(std::filesystem::exists(folder.settings() / ".journal"));
    GameFolder::Write(folder.settings() / ".settings.tvl.1f2e.tmp", "half\r\n");
    GameFolder::Write(folder.league("Rank C") / ".Gone Team.new", "half\r\n");
  }
};

TEST_F(UnfinishedJournalTest, LoadNewAndSingleGameReadNothingUntilTheFileCanBeWritten) {
  struct Case {
    const char* button;
    ui::Button franchise::Startup::*click;
    // Once the file can be written, the button does what it does.
    std::function<bool(game::Screens&, const ScriptedHost&)> done;
  };
  const Case cases[] = {
      {"Load", &franchise::Startup::HighButton5,
       [](game::Screens& run, const ScriptedHost&) {
         return run.franchise().NextWeek.caption() == "Week 2";
       }},
      {"New", &franchise::Startup::HighButton4,
       [](game::Screens&, const ScriptedHost& later) {
         return later.boxTexts().size() == 1 &&
                later.boxTexts()[0].starts_with("There is already a loaded game in progress.");
       }},
      {"Single Game", &franchise::Startup::HighButton1,
       [](game::Screens& run, const ScriptedHost&) { return run.startGame().visible(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const auto before = folder.Contents();
    ScriptedHost later;
    game::Screens run(later, store::Folders(folder.path()));
    franchise::Startup& start = run.startup();
    start.Show();
    start.HighButton2.click();  // "Franchise": "New" and "Load"
    (start.*c.click).click();
    EXPECT_EQ(later.boxTexts(), std::vector<std::string>{kCannotFinish});
    EXPECT_EQ(folder.Contents(), before);
    EXPECT_TRUE(start.visible());
    EXPECT_FALSE(start.Frame1.visible());
    EXPECT_FALSE(run.franchise().visible());
    EXPECT_EQ(run.franchise().TeamName.caption(), "");
    EXPECT_FALSE(run.startGame().visible());
  }

  refused.reset();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ScriptedHost later;
    later.answers.push_back(ui::Answer::No);  // "New" leaves the game in progress
    game::Screens run(later, store::Folders(folder.path()));
    run.startup().Show();
    run.startup().HighButton2.click();
    (run.startup().*c.click).click();
    EXPECT_TRUE(c.done(run, later)) << testing::PrintToString(later.boxTexts());
    EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
  }
}

TEST_F(UnfinishedJournalTest, StartUpShowsTheStartScreenAndSaysSoOnce) {
  const auto before = folder.Contents();
  ScriptedHost later;
  game::Screens run(later, store::Folders(folder.path()));
  run.startup().Open();
  EXPECT_EQ(later.boxTexts(), std::vector<std::string>{kCannotFinish});
  EXPECT_TRUE(run.startup().visible());
  EXPECT_FALSE(run.franchise().visible());
  EXPECT_EQ(folder.Contents(), before);
}

// What stands at the journal's name and is no journal the game wrote, or a
// Settings folder that hides whether one stands, is named as such with what
// to do: until it is mended nothing is read, and then "Load" goes on from
// the last step. Run as the player, whom a folder's mode binds.
TEST_F(FranchiseTest, WhatStandsInTheJournalsWayIsNamedWithWhatToDo) {
  struct Case {
    std::string what;
    std::function<void()> place;
    std::function<void()> clear;
    std::string told;
  };
  const fs::path journal = folder.settings() / ".journal";
  auto foreign = [&](Unreadable kind, const std::string& reason) {
    return Case{Describe(kind),
                [&journal, kind] {
                  GameFolder::Write(journal, "put Teams/Rank F/F0 Team\r\n");
                  GameFolder::Plant(journal, kind);
                },
                [&journal] { fs::remove_all(journal); },
                "The last step of your franchise could not be finished: Settings/.journal is "
                "not a journal the game wrote (" +
                    reason +
                    "). Nothing can be read while it is there: move it out of the Settings "
                    "folder, then try again."};
  };
  const fs::perms settings = fs::status(folder.settings()).permissions();
  const Case cases[] = {
      foreign(Unreadable::Folder, "is a directory"),
      foreign(Unreadable::Pipe, "it is no regular file"),
      foreign(Unreadable::EndlessDevice, "it is no regular file"),
      foreign(Unreadable::DanglingLink, "no such file or directory"),
      foreign(Unreadable::Oversized, "file too large"),
      {"a Settings folder that cannot be read",
       [&] { fs::permissions(folder.settings(), fs::perms::none); },
       [&] { fs::permissions(folder.settings(), settings); },
       "Your franchise cannot be read: Settings could not be read (permission denied). Once "
       "that folder can be read, try again."},
  };
  StartFranchise("F0 Team", 80);
  ASSERT_TRUE(screens.franchise().SaveGame());
  AsPlayer(folder.path(), [&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      c.place();
      const auto before = folder.Contents();
      ScriptedHost later;
      game::Screens run(later, store::Folders(folder.path()));
      run.startup().Open();
      run.startup().HighButton2.click();  // "Franchise"
      run.startup().HighButton5.click();  // "Load"
      EXPECT_EQ(later.boxTexts(), (std::vector<std::string>{c.told, c.told}));
      EXPECT_EQ(folder.Contents(), before);
      EXPECT_FALSE(run.franchise().visible());

      c.clear();
      later.boxes.clear();
      run.startup().HighButton5.click();
      EXPECT_EQ(later.boxTexts(), std::vector<std::string>{});
      EXPECT_TRUE(run.franchise().visible());
    }
  });
}

// A journal carried out whole that cannot be removed: the player is told
// the file's own deed, and "Load" goes on once it can be.
TEST_F(FranchiseTest, AJournalThatCannotBeRemovedIsToldSo) {
  StartFranchise("F0 Team", 80);
  ASSERT_TRUE(screens.franchise().SaveGame());
  const std::filesystem::path journal = folder.settings() / ".journal";
  GameFolder::Write(journal, "put Teams/Rank F/F0 Team\r\n");  // done already
  std::optional<DiskCallHook> kept(std::in_place, [&](const DiskCall& call) {
    const bool removal = call.name == "remove" || call.name == "unlink";
    return removal && call.path == journal ? EACCES : 0;
  });
  ScriptedHost later;
  game::Screens run(later, store::Folders(folder.path()));
  run.startup().Open();
  EXPECT_EQ(later.boxTexts(),
            std::vector<std::string>{
                "The last step of your franchise could not be finished: Settings/.journal could "
                "not be removed (permission denied). Nothing can be read until it is: once that "
                "file can be removed, try again."});
  kept.reset();
  later.boxes.clear();
  run.startup().HighButton2.click();  // "Franchise"
  run.startup().HighButton5.click();  // "Load"
  EXPECT_EQ(later.boxTexts(), std::vector<std::string>{});
  EXPECT_TRUE(run.franchise().visible());
  EXPECT_FALSE(std::filesystem::exists(journal));
}

}  // namespace
}  // namespace test
