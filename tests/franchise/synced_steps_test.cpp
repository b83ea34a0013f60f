// Whatever the player does that writes the franchise reaches the disk before
// it is put in place, so a power cut leaves the old position or the new: the
// real calls, recorded as the game makes them, come in the order that
// outlasts one (disk_call_record.h).
#include <algorithm>
#include <ostream>

#include "disk_call_record.h"
#include "franchise/team_creator.h"
#include "franchise_fixture.h"
#include "season_player.h"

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

class SyncedStepTest : public FranchiseTest, public testing::WithParamInterface<Case> {
 protected:
  franchise::Franchise& screen = screens.franchise();
  SeasonPlayer player{screens, host};

  // The position the deed starts from, before the record begins: a saved
  // franchise, or for the league build and the team creator, none.
  void SetUp() override {
    host.clockStep = 0.25;  // the draft's pauses pass on the virtual clock
    const Deed deed = GetParam().deed;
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

}  // namespace
}  // namespace test
