// When the disk refuses a write (no space, a folder that cannot be written,
// a folder where a file should be), the step changes nothing on disk, the
// screens show the position the disk holds, as "Load" shows it, and one
// message names the file and the reason; once the disk takes writes again,
// the game goes on from there.
#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

#include "draft/draft_screen.h"
#include "draft/results_screen.h"
#include "franchise_fixture.h"
#include "league_checks.h"
#include "refused_writes.h"
#include "season_player.h"
#include "shown_position.h"

namespace test {
namespace {

enum class Verb { Week, SeasonEnd, Save, Draft, NewSeason };

const char* Describe(Verb verb) {
  switch (verb) {
    case Verb::Week:
      return "AWeek";
    case Verb::SeasonEnd:
      return "TheSeasonsEnd";
    case Verb::Save:
      return "ASave";
    case Verb::Draft:
      return "TheDraft";
    case Verb::NewSeason:
      return "ANewSeason";
  }
  return "";
}

// A way the disk says no, and what the message names: the file, or only its
// folder where the first file the step writes there is refused.
struct Fault {
  const char* name;
  const char* folder;
  const char* prefix;  // of the names refused; nullptr: a folder is planted at `file`
  int error;
  const char* file;
  const char* reason;
};

constexpr Fault kFaults[] = {
    {"NoSpaceForATeamFile", "Teams/Rank F", ".", ENOSPC, "Teams/Rank F/",
     "no space left on device"},
    {"NoSpaceForTheSettings", "Settings", ".settings.tvl.new", ENOSPC, "Settings/settings.tvl",
     "no space left on device"},
    {"NoSpaceForTheJournal", "Settings", "..journal.", ENOSPC, "Settings/.journal",
     "no space left on device"},
    {"AFolderWhereAStandingsFileShouldBe", "Settings", nullptr, 0, "Settings/StatRankC.tvl",
     "is a directory"},
    {"ALeagueFolderThatCannotBeWritten", "Teams/Rank C", "", EACCES, "Teams/Rank C/",
     "permission denied"},
    {"AReadOnlySettingsFolder", "Settings", "", EROFS, "Settings/", "read-only file system"},
};

struct Case {
  Fault fault;
  Verb verb;
};

// Each fault through each step that writes what it refuses: a save writes
// only the user's team among the team files.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Fault& fault : kFaults) {
    const std::string file = fault.file;
    for (Verb verb : {Verb::Week, Verb::SeasonEnd, Verb::Save, Verb::Draft, Verb::NewSeason}) {
      if ((verb == Verb::Save || verb == Verb::NewSeason) && file == "Teams/Rank C/") continue;
      cases.push_back({fault, verb});
    }
  }
  return cases;
}

class RefusedStepTest : public FranchiseTest, public testing::WithParamInterface<Case> {
 protected:
  franchise::Franchise& screen = screens.franchise();
  SeasonPlayer player{screens, host};

  void SetUp() override {
    host.clockStep = 0.25;  // the draft's pauses pass on the virtual clock
    StartFranchise("F3 Team", 80);
    screen.Show();
    const Verb verb = GetParam().verb;
    if (verb != Verb::Week && verb != Verb::Save) screen.NextWeek.setCaption("Off Season");
    ASSERT_TRUE(screen.SaveGame());
    if (verb == Verb::Draft || verb == Verb::NewSeason) {
      ASSERT_TRUE(player.Step());
    }
    if (verb == Verb::NewSeason) player.Draft();
    host.boxes.clear();
  }

  // Makes the disk refuse; a planted folder stands until Lift.
  std::unique_ptr<RefusedWrites> Apply(const Fault& fault) {
    if (fault.prefix)
      return std::make_unique<RefusedWrites>(folder.path() / fault.folder, fault.prefix,
                                             fault.error);
    std::filesystem::remove(folder.path() / fault.file);
    std::filesystem::create_directory(folder.path() / fault.file);
    return nullptr;
  }

  void Lift(const Fault& fault, std::unique_ptr<RefusedWrites>& refused) {
    refused.reset();
    if (!fault.prefix) std::filesystem::remove(folder.path() / fault.file);
  }

  void Act(Verb verb) {
    switch (verb) {
      case Verb::Week:
      case Verb::SeasonEnd:
        player.Step();
        break;
      case Verb::Save:
        screen.HighButton3.click();
        break;
      case Verb::Draft:
        player.Draft();
        break;
      case Verb::NewSeason:
        screens.draftScreen().Command1.click();
        break;
    }
  }

  // One refusal, the last box (the draft asks the user's questions before
  // it): what was not done, the file, the reason, and the way on.
  void ExpectOneRefusal(const Fault& fault, Verb verb) {
    ASSERT_EQ(std::count_if(host.boxes.begin(), host.boxes.end(),
                            [](const ShownBox& box) { return box.icon == ui::Icon::Critical; }),
              1)
        << testing::PrintToString(host.boxTexts());
    const std::string& text = host.boxes.back().text;
    EXPECT_EQ(host.boxes.back().icon, ui::Icon::Critical);
    const char* undone[] = {"Week 1 was not played: ", "The season's end was not carried out: ",
                            "The franchise was not saved: ", "The draft was not saved: ",
                            "The franchise was not saved: "};
    EXPECT_TRUE(text.starts_with(std::string(undone[static_cast<int>(verb)]) + fault.file)) << text;
    EXPECT_NE(text.find(std::string(" could not be written (") + fault.reason + ")."),
              std::string::npos)
        << text;
    EXPECT_TRUE(text.ends_with(verb == Verb::Draft
                                   ? "The teams are as they were before it; press \"Draft\" to "
                                     "run it again."
                                   : "Nothing has changed."))
        << text;
  }
};

TEST_P(RefusedStepTest, NothingChangesTheScreensShowTheDiskAndASaveGoesOnFromThere) {
  const auto [fault, verb] = GetParam();
  std::unique_ptr<RefusedWrites> refused = Apply(fault);
  const auto before = folder.Contents();
  Act(verb);

  EXPECT_EQ(folder.Contents(), before);
  ExpectOneRefusal(fault, verb);
  EXPECT_EQ(Shown(screens), LoadedShown(folder));
  if (verb == Verb::Week || verb == Verb::SeasonEnd) {
    EXPECT_EQ(screen.NextWeek.caption(), verb == Verb::Week ? "Week 1" : "Off Season");
    EXPECT_TRUE(screen.visible());
    EXPECT_FALSE(screens.results().visible());
  }
  if (verb == Verb::Draft) {
    EXPECT_TRUE(screens.results().visible());
    EXPECT_TRUE(screens.results().Command1.enabled());
    EXPECT_FALSE(screens.draftScreen().visible());
  }

  // The disk takes writes again: the game goes on from the position shown.
  Lift(fault, refused);
  host.boxes.clear();
  if (verb == Verb::Draft) {
    player.Draft();
    host.boxes.clear();                      // the user's questions of the draft
    screens.draftScreen().Command1.click();  // "New Season" saves
  } else {
    screen.HighButton3.click();
  }
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{"File saved!"});
  EXPECT_EQ(Shown(screens), LoadedShown(folder));
  EXPECT_EQ(LeagueProblems(folder.path()), std::vector<std::string>{});
  EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedStepTest, testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.fault.name) + "Through" + Describe(info.param.verb);
});

class RefusedStartTest : public FranchiseTest {
 protected:
  franchise::Startup& startup = screens.startup();
  std::optional<RefusedWrites> noJournal;

  void RefuseTheJournal() { noJournal.emplace(folder.settings(), "..journal.", ENOSPC); }
};

// "Sim" goes no further than the first step the disk refuses.
TEST_F(RefusedStartTest, ASimulationStopsAtTheFirstRefusedWeek) {
  StartFranchise("F3 Team", 80);
  franchise::Franchise& screen = screens.franchise();
  screen.Show();
  ASSERT_TRUE(screen.SaveGame());
  host.boxes.clear();
  const auto before = folder.Contents();
  RefuseTheJournal();
  host.inputs.push_back("5");
  screen.Command2_Click();
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{
                                 "Week 1 was not played: Settings/.journal could not be written "
                                 "(no space left on device). Nothing has changed."});
  EXPECT_EQ(screen.NextWeek.caption(), "Week 1");
  EXPECT_FALSE(screen.Command5.visible());
  EXPECT_EQ(folder.Contents(), before);
}

// A new franchise whose first save is refused never enters its league: the
// team panel comes back with the team as drawn, and "Begin" starts it once
// the disk takes writes again. A refused build keeps the last game.
TEST_F(RefusedStartTest, ANewLeagueOrFranchiseTheDiskRefusesLeavesTheStartScreenAsItWas) {
  WriteLeagues();
  const auto lastGame = folder.Contents();
  RefuseTheJournal();
  startup.Show();
  startup.HighButton2.click();
  host.answers.push_back(ui::Answer::Yes);  // over the game in progress
  startup.HighButton4.click();
  ASSERT_EQ(host.boxTexts().size(), 3u);
  EXPECT_EQ(host.boxTexts()[2],
            "The new league could not be built: Settings/.journal could not be written (no space "
            "left on device).\nYour last game was left as it was.");
  EXPECT_EQ(folder.Contents(), lastGame);

  noJournal.reset();
  host.answers.push_back(ui::Answer::Yes);
  startup.HighButton4.click();  // "New" again, over the last game
  RefuseTheJournal();
  host.boxes.clear();
  startup.HighButton7.click();
  const auto built = folder.Contents();
  startup.HighButton6.click();
  EXPECT_EQ(host.boxTexts(),
            std::vector<std::string>{"The franchise was not saved: Settings/.journal could not be "
                                     "written (no space left on device). Nothing has changed."});
  EXPECT_EQ(folder.Contents(), built);
  EXPECT_FALSE(screens.franchise().visible());
  EXPECT_TRUE(startup.visible());
  EXPECT_TRUE(startup.Frame1.visible());

  noJournal.reset();
  host.boxes.clear();
  startup.HighButton6.click();
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{"File saved!"});
  EXPECT_TRUE(screens.franchise().visible());
  EXPECT_EQ(ui::ListFiles(folder.league("Rank F")).size(), 6u);
}

// A refused draft (the first team on the clock, "B0 Team", moved up into
// "Rank A") goes back to the results as the disk holds them, from which it
// can run again; when the user's team file no longer loads (damaged while
// the draft ran), there is no franchise to go back to: the results close and
// the start screen shows.
enum class UsersFile { Whole, Emptied, Oversized };

std::string Describe(UsersFile file) {
  constexpr const char* kNames[] = {"Whole", "Emptied", "Oversized"};
  return kNames[static_cast<int>(file)];
}
void PrintTo(UsersFile file, std::ostream* out) { *out << Describe(file); }

class RefusedDraftTest : public FranchiseTest, public testing::WithParamInterface<UsersFile> {
 protected:
  void SetUp() override {
    host.clockStep = 0.25;  // the draft's pauses pass on the virtual clock
    StartFranchise("F3 Team", 80);
    screens.franchise().Show();
    screens.franchise().NextWeek.setCaption("Off Season");
    ASSERT_TRUE(screens.franchise().SaveGame());
    ASSERT_TRUE(SeasonPlayer(screens, host).Step());
    ASSERT_TRUE(screens.results().visible());
    host.boxes.clear();
  }
};

TEST_P(RefusedDraftTest, GoesBackToTheResultsOnlyWhenTheFranchiseStillLoads) {
  const std::filesystem::path usersFile = folder.league("Rank F") / "F3 Team";
  host.Queue([&] {
    if (GetParam() == UsersFile::Emptied) GameFolder::Write(usersFile, "");
    if (GetParam() == UsersFile::Oversized) GameFolder::Plant(usersFile, Unreadable::Oversized);
  });
  RefusedWrites refused(folder.league("Rank A"), "", EACCES);
  screens.results().Command1.click();

  const bool loads = GetParam() == UsersFile::Whole;
  // "Draft" is offered again only where the results are back to press it.
  EXPECT_EQ(host.boxTexts(),
            std::vector<std::string>{
                std::string("The draft was not saved: Teams/Rank A/B0 Team could not be written "
                            "(permission denied). The teams are as they were before it") +
                (loads ? "; press \"Draft\" to run it again." : ".")});
  EXPECT_EQ(screens.results().visible(), loads);
  if (loads) {
    EXPECT_TRUE(screens.results().Command1.enabled());
  }
  EXPECT_EQ(startup.visible(), !loads);
  EXPECT_FALSE(screens.franchise().visible());
  EXPECT_FALSE(screens.draftScreen().visible());
}

INSTANTIATE_TEST_SUITE_P(UsersFiles, RefusedDraftTest,
                         testing::Values(UsersFile::Whole, UsersFile::Emptied,
                                         UsersFile::Oversized),
                         [](const auto& info) { return Describe(info.param); });

}  // namespace
}  // namespace test
