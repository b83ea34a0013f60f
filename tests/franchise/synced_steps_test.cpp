// Whatever the player does that writes the franchise reaches the disk before
// it is put in place, so a power cut leaves the old position or the new: the
// real calls, recorded as the game makes them, come in the order that
// outlasts one (disk_call_record.h); and every state a power cut can leave
// comes back, once carried out as start-up does, to the position before the
// step or after it (crash_states.h).
#include <algorithm>
#include <ostream>
#include <set>
#include <sstream>
#include <utility>

#include "crash_states.h"
#include "disk_call_record.h"
#include "franchise/team_creator.h"
#include "franchise_fixture.h"
#include "season_player.h"
#include "store/file_step.h"

namespace test {
namespace {

// What the player does, and how many steps (journals) it takes: a team
// saved from the team creator is one file written on its own.
enum class Deed { Week, SeasonEnd, DraftEnd, Save, LeagueBuild, TeamCreatorSave };

struct Case {
  const char* name;
  Deed deed;
  int steps;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

constexpr Case kCases[] = {
    {"AWeek", Deed::Week, 1},
    {"TheSeasonsEnd", Deed::SeasonEnd, 1},
    {"TheDraftsEnd", Deed::DraftEnd, 1},
    {"ASave", Deed::Save, 1},
    {"TheLeagueBuild", Deed::LeagueBuild, 1},
    {"ATeamSavedFromTheTeamCreator", Deed::TeamCreatorSave, 0},
};

// The deeds as the player makes them.
class DeedTest : public FranchiseTest {
 protected:
  franchise::Franchise& screen = screens.franchise();
  SeasonPlayer player{screens, host};

  // The position a deed starts from, before the record begins: a saved
  // franchise, or for the league build and the team creator, none.
  void StartBefore(Deed deed) {
    host.clockStep = 0.25;  // the draft's pauses pass on the virtual clock
    if (deed == Deed::LeagueBuild || deed == Deed::TeamCreatorSave) return;
    StartFranchise("F3 Team", 80);
    screen.Show();
    screen.NextWeek.setCaption(deed == Deed::Week || deed == Deed::Save ? "Week 1" : "Off Season");
    ASSERT_TRUE(screen.SaveGame());
    if (deed == Deed::DraftEnd) {
      ASSERT_TRUE(player.Step());  // the season's end
    }
    host.boxes.clear();
  }

  void Act(Deed deed) {
    switch (deed) {
      case Deed::Week:
      case Deed::SeasonEnd:
        ASSERT_TRUE(player.Step());
        break;
      case Deed::DraftEnd:
        player.Draft();
        break;
      case Deed::Save:
        screen.HighButton3.click();
        break;
      case Deed::LeagueBuild:
        startup.Show();
        startup.HighButton2.click();  // "Franchise"
        startup.HighButton4.click();  // "New"
        break;
      case Deed::TeamCreatorSave: {
        franchise::TeamCreator& creator = screens.teamCreator();
        creator.Command2.click();  // "Generate"
        creator.Combo1.setText("Rank C");
        creator.Text1.setText("Denver");
        creator.Text2.setText("Pioneers");
        creator.Command1.click();  // "Save"
        break;
      }
    }
  }
};

class SyncedStepTest : public DeedTest, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override { StartBefore(GetParam().deed); }
};

TEST_P(SyncedStepTest, SyncsComeBeforeWhatReliesOnThem) {
  DiskCallRecord record;
  ASSERT_NO_FATAL_FAILURE(Act(GetParam().deed));
  for (const ShownBox& box : host.boxes) EXPECT_NE(box.icon, ui::Icon::Critical) << box.text;
  EXPECT_TRUE(std::any_of(record.calls().begin(), record.calls().end(), [](const DiskCall& call) {
    return call.name == "rename";
  })) << "nothing was written";
  EXPECT_EQ(record.Steps(), GetParam().steps);
  EXPECT_EQ(record.OrderProblems(folder.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Deeds, SyncedStepTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two steps in a row: a power cut in the second must never bring back
// anything of the first's journal.
using Sequence = std::pair<Case, Case>;

// A week then a save; the season's end then the draft's end.
const Sequence kSequences[] = {{kCases[0], kCases[3]}, {kCases[1], kCases[2]}};

// Makes `folder` hold `files`, its regular files `laid` now, changing what differs.
void Lay(const std::filesystem::path& folder, const Files& laid, const Files& files) {
  for (const auto& [name, bytes] : laid)
    if (!files.contains(name)) std::filesystem::remove(folder / name);
  for (const auto& [name, bytes] : files) {
    auto was = laid.find(name);
    if (was == laid.end() || was->second != bytes) GameFolder::Write(folder / name, bytes);
  }
}

// The files two states differ in.
std::string Differences(const Files& found, const Files& expected) {
  std::set<std::string> names;
  for (const Files* files : {&found, &expected})
    for (const auto& [name, bytes] : *files) names.insert(name);
  std::string text;
  for (const std::string& name : names) {
    auto one = found.find(name), other = expected.find(name);
    if (one == found.end() || other == expected.end() || one->second != other->second)
      text += " " + name;
  }
  return text;
}

class CrashStateTest : public DeedTest, public testing::WithParamInterface<Sequence> {
 protected:
  void SetUp() override { StartBefore(GetParam().first.deed); }
};

TEST_P(CrashStateTest, APowerCutAnywhereLeavesThePositionBeforeAStepOrAfterIt) {
  // The positions before, between and after the two steps, and where each
  // step's calls end.
  std::vector<Files> positions{FilesBelow(folder.path())};
  std::vector<size_t> ends;
  std::vector<DiskCall> calls;
  {
    DiskCallRecord record;
    for (Deed deed : {GetParam().first.deed, GetParam().second.deed}) {
      ASSERT_NO_FATAL_FAILURE(Act(deed));
      ends.push_back(record.calls().size());
      positions.push_back(FilesBelow(folder.path()));
    }
    calls = record.calls();
  }
  for (const ShownBox& box : host.boxes) ASSERT_NE(box.icon, ui::Icon::Critical) << box.text;
  ASSERT_TRUE(positions[0] != positions[1]) << "the first step changed nothing";

  const CrashStates states(calls, folder.path(), positions[0]);
  GameFolder disk;
  Files laid = FilesBelow(disk.path());
  std::mt19937 random(35);
  int checked = 0;
  int wrong = 0;
  std::ostringstream firstWrong;
  for (size_t cut : states.Cuts()) {
    const size_t step = cut <= ends[0] ? 0 : 1;
    for (const Files& state : states.At(cut, 12, random)) {
      Lay(disk.path(), laid, state);
      const auto refused = store::FinishSteps(store::Folders(disk.path()));
      laid = FilesBelow(disk.path());
      ++checked;
      if (!refused && (laid == positions[step] || laid == positions[step + 1])) continue;
      if (wrong++ < 3)
        firstWrong << "\nafter " << calls[cut - 1].name << " "
                   << calls[cut - 1].path.lexically_relative(folder.path()).string()
                   << (refused ? ": refused, " + refused->reason : ":") << " differs in"
                   << Differences(laid, positions[step]) << " from before, in"
                   << Differences(laid, positions[step + 1]) << " from after";
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << checked << " crash states" << firstWrong.str();
  RecordProperty("cuts", static_cast<int>(states.Cuts().size()));
  RecordProperty("crash_states", checked);
}

INSTANTIATE_TEST_SUITE_P(Sequences, CrashStateTest, testing::ValuesIn(kSequences),
                         [](const auto& info) {
                           return std::string(info.param.first.name) + "Then" +
                                  info.param.second.name;
                         });

}  // namespace
}  // namespace test
