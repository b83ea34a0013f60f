// Hand-damaged files met through the real flows, "Load" (then a week) and
// "Single Game" (a whole match): each gets a clear message or a sensible
// default, never a crash or a hang, and no other file changes.

#include <map>
#include <regex>

#include "franchise_fixture.h"
#include "league_checks.h"
#include "match/game_screen.h"
#include "match/start_game_screen.h"
#include "nobody.h"
#include "season_player.h"

namespace test {
namespace {

namespace fs = std::filesystem;

enum class Flow { Load, SingleGame };

struct Damage {
  const char* name;
  Flow flow;
  const char* file;  // below the program folder
  std::function<void(const fs::path& file)> apply;
  const char* box;  // the start of the one box shown, or "" for none
  bool rewrittenByAWeek = false;
};

void Put(const fs::path& file, const std::string& text) { GameFolder::Write(file, text); }

void Replace(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = GameFolder::Read(file);
  text.replace(text.find(from), from.size(), to);
  Put(file, text);
}

// Binary bytes, NULs among them: the size is the array's, not up to a NUL.
constexpr char kBinaryTeam[] = "\0\xff\x01,\x80\r\n\0,,,,,,,,\xfe";

constexpr const char* kSettingsCannotBeRead =
    "The saved franchise cannot be read: the file Settings/settings.tvl is damaged";
constexpr const char* kUsersTeamCannotBeRead =
    "The saved franchise cannot be read: the file Teams/Rank F/F3 Team";
// A computer team's file is named, and left as it is.
constexpr const char* kTeamCannotBeRead =
    "The team file Teams/Rank F/F1 Team cannot be read whole. It is left as it is: that team "
    "plays with the players that can be read, and it neither trains nor drafts.";
constexpr const char* kTeamWithNoPlayer =
    "The team file Teams/Rank F/F1 Team holds no player. That team plays its games without "
    "players until the draft gives it a lead line.";
// An entry in a team file's place is named too, and its league plays on
// without that team; the standings are not blamed for its row.
constexpr const char* kNoTeamFile =
    "Teams/Rank F/F1 Team is no team file: a folder, a pipe or a link that leads nowhere is in "
    "its place. It is left as it is, and its league plays without that team: each week one of "
    "the league's other teams has no game.";

const Damage kDamages[] = {
    // Only a settings file that is not there at all means no franchise was
    // saved; one that is there names itself, not "New", which starts over.
    {"SettingsMissing", Flow::Load, "Settings/settings.tvl", [](auto f) { fs::remove(f); },
     "There is no saved franchise to load."},
    {"EmptySettingsLoad", Flow::Load, "Settings/settings.tvl", [](auto f) { Put(f, ""); },
     kSettingsCannotBeRead},
    {"SettingsOfNuls", Flow::Load, "Settings/settings.tvl",
     [](auto f) { Put(f, std::string(4096, '\0')); }, kSettingsCannotBeRead},
    {"SettingsWithBinaryBytesAfterItsKeys", Flow::Load, "Settings/settings.tvl",
     [](auto f) { Put(f, GameFolder::Read(f) + std::string(kBinaryTeam, 4)); },
     kSettingsCannotBeRead},
    {"SettingsWithoutTeam", Flow::Load, "Settings/settings.tvl",
     [](auto f) { Replace(f, "Team=F3 Team\r\n", ""); }, kSettingsCannotBeRead},
    {"SettingsWithAnEmptyTeam", Flow::Load, "Settings/settings.tvl",
     [](auto f) { Replace(f, "Team=F3 Team", "Team= "); }, kSettingsCannotBeRead},
    {"SettingsWithTabsAndCrOnlyLineEnds", Flow::Load, "Settings/settings.tvl",
     [](auto f) {
       Replace(f, "Team=", "Team=\t");
       Put(f, std::regex_replace(GameFolder::Read(f), std::regex("\r\n"), "\r"));
     },
     "", true},
    {"EmptySettingsSingleGame", Flow::SingleGame, "Settings/settings.tvl",
     [](auto f) { Put(f, ""); }, ""},
    {"WeekThatDoesNotExist", Flow::Load, "Settings/settings.tvl",
     [](auto f) { Replace(f, "Week=Week 3", "Week=Week 42"); },
     "The saved franchise cannot be loaded: the file Settings/settings.tvl"},
    {"StandingsOfSevenRows", Flow::Load, "Settings/StatRankF.tvl",
     [](auto f) { Put(f, GameFolder::Read(f) + "(9-0-0) Nobody\r\n"); },
     "The standings of Rank F were damaged and have been repaired", true},
    {"StandingsWithAMalformedRow", Flow::Load, "Settings/StatRankE.tvl",
     [](auto f) { Replace(f, "(0-0-0) E2 Team", "0-0-0 E2 Team,,(x"); },
     "The standings of Rank E were damaged and have been repaired", true},
    {"UsersTeamWithTenFieldsOnALine", Flow::Load, "Teams/Rank F/F3 Team",
     [](auto f) { Replace(f, ",N\r\n", ",N,N\r\n"); }, kUsersTeamCannotBeRead},
    {"TeamWithTenFieldsOnALine", Flow::Load, "Teams/Rank F/F1 Team",
     [](auto f) { Replace(f, ",N\r\n", ",N,N\r\n"); }, kTeamCannotBeRead},
    {"UsersTeamWithEightFieldsOnALine", Flow::Load, "Teams/Rank F/F3 Team",
     [](auto f) { Replace(f, ",N\r\n", "\r\n"); }, kUsersTeamCannotBeRead},
    {"TeamWithEightFieldsOnALine", Flow::Load, "Teams/Rank F/F1 Team",
     [](auto f) { Replace(f, ",N\r\n", "\r\n"); }, kTeamCannotBeRead},
    {"TeamWithTenFieldsOnALineSingleGame", Flow::SingleGame, "Teams/Rank F/F1 Team",
     [](auto f) { Replace(f, ",N\r\n", ",N,N\r\n"); }, ""},
    {"TeamOfBinaryBytes", Flow::Load, "Teams/Rank F/F1 Team",
     [](auto f) { Put(f, std::string(kBinaryTeam, sizeof kBinaryTeam - 1)); }, kTeamCannotBeRead},
    {"TeamOfBinaryBytesSingleGame", Flow::SingleGame, "Teams/Rank F/F1 Team",
     [](auto f) { Put(f, std::string(kBinaryTeam, sizeof kBinaryTeam - 1)); }, ""},
    {"TeamWithCrOnlyLineEnds", Flow::Load, "Teams/Rank F/F1 Team",
     [](auto f) { Put(f, std::regex_replace(GameFolder::Read(f), std::regex("\r\n"), "\r")); }, "",
     true},
    {"TeamWithCrOnlyLineEndsSingleGame", Flow::SingleGame, "Teams/Rank F/F1 Team",
     [](auto f) { Put(f, std::regex_replace(GameFolder::Read(f), std::regex("\r\n"), "\r")); }, ""},
    {"TeamWithALineOfTenMegabytes", Flow::Load, "Teams/Rank F/F1 Team",
     [](auto f) { Put(f, std::string(10 << 20, 'x') + "\r\n" + GameFolder::Read(f)); },
     kTeamCannotBeRead},
    {"UsersTeamWithALineOfTenMegabytes", Flow::Load, "Teams/Rank F/F3 Team",
     [](auto f) { Put(f, std::string(10 << 20, 'x') + "\r\n" + GameFolder::Read(f)); },
     kUsersTeamCannotBeRead},
    {"TeamWithALineOfTenMegabytesSingleGame", Flow::SingleGame, "Teams/Rank F/F1 Team",
     [](auto f) { Put(f, std::string(10 << 20, 'x') + "\r\n" + GameFolder::Read(f)); },
     "Please select a vistor team!"},
    {"TeamReplacedByAFolder", Flow::Load, "Teams/Rank F/F1 Team",
     [](auto f) { GameFolder::Plant(f, Unreadable::Folder); }, kNoTeamFile},
    {"TeamReplacedByAPipe", Flow::Load, "Teams/Rank F/F1 Team",
     [](auto f) { GameFolder::Plant(f, Unreadable::Pipe); }, kNoTeamFile},
    {"TeamReplacedByALinkThatLeadsNowhere", Flow::Load, "Teams/Rank F/F1 Team",
     [](auto f) { GameFolder::Plant(f, Unreadable::DanglingLink); }, kNoTeamFile},
    {"EmptyTeamFile", Flow::Load, "Teams/Rank F/F1 Team", [](auto f) { Put(f, ""); },
     kTeamWithNoPlayer},
    {"LeagueFolderMissing", Flow::Load, "Teams/Rank C", [](auto f) { fs::remove_all(f); },
     "The standings of Rank C were damaged and have been repaired"},
    {"LeagueFolderMissingSingleGame", Flow::SingleGame, "Teams/Rank C",
     // The left side is the home side; the game's own text calls it the visitor.
     [](auto f) { fs::remove_all(f); }, "Please select a vistor team!"},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class BadFilesTest : public FranchiseTest, public testing::WithParamInterface<Damage> {
 protected:
  // A franchise saved at week 3 by the user's "F3 Team".
  void SetUp() override {
    StartFranchise("F3 Team", 75);
    WriteTeam("Rank F", "F3 Team", 75);
    screens.franchise().NextWeek.setCaption("Week 3");
    screens.franchise().SaveGame();
  }

  // Every file below the program folder and its bytes.
  std::map<fs::path, std::string> Files() const {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
      if (entry.is_regular_file()) files[entry.path()] = GameFolder::Read(entry.path());
    return files;
  }
};

TEST_P(BadFilesTest, AClearWordOrASensibleDefaultAndNoOtherFileChanged) {
  const Damage& damage = GetParam();
  const fs::path file = folder.path() / damage.file;
  damage.apply(file);
  const auto before = Files();

  // The program started afresh over the damaged folder.
  ScriptedHost fresh;
  fresh.clockStep = 0.25;
  game::Screens again(fresh, store::Folders(folder.path()));
  franchise::Startup& start = again.startup();
  start.Show();
  if (damage.flow == Flow::Load) {
    start.HighButton2.click();
    start.HighButton5.click();
  } else {
    start.HighButton1.click();
    match::FStartGame& choice = again.startGame();
    choice.List3.setSelected(std::string(damage.file).find("Rank C") != std::string::npos ? 3 : 0);
    choice.List3_Click();
    choice.File1.pick(1);  // "F1 Team" when the league is "Rank F"
    choice.List4.setSelected(0);
    choice.List4_Click();
    choice.File2.pick(0);
    choice.HighButton1.click();
    match::Game& game = again.game();
    for (int period = 0; period < 3 && game.visible(); ++period) {
      game.HighButton1.click();
      for (ui::Timer* clock : {&game.Timer1, &game.Timer2, &game.Timer3})
        for (int tick = 0; clock->enabled() && tick < 1000; ++tick) clock->tick();
    }
  }
  const std::string box = damage.box;
  if (box.empty()) {
    EXPECT_EQ(fresh.boxTexts(), std::vector<std::string>{});
  } else {
    ASSERT_EQ(fresh.boxes.size(), 1u) << ::testing::PrintToString(fresh.boxTexts());
  }
  if (!box.empty() && !fresh.boxes.empty()) {
    EXPECT_TRUE(fresh.boxes[0].text.starts_with(box)) << fresh.boxes[0].text;
  }
  if (box == kTeamCannotBeRead || box == kTeamWithNoPlayer || box == kNoTeamFile) {
    EXPECT_EQ(fresh.boxTexts(), std::vector<std::string>{box});
  }
  EXPECT_TRUE(Files() == before) << "a file changed";

  franchise::Franchise& screen = again.franchise();
  if (damage.flow == Flow::Load && screen.visible()) {
    // The franchise goes on: a week is played, and the damaged file is left
    // as it was unless the game could read it whole.
    fresh.boxes.clear();
    SeasonPlayer player(again, fresh);
    EXPECT_TRUE(player.Step()) << ::testing::PrintToString(fresh.boxTexts());
    EXPECT_EQ(screen.NextWeek.caption(), "Week 4");
    if (fs::is_regular_file(file) && !damage.rewrittenByAWeek) {
      EXPECT_TRUE(GameFolder::Read(file) == before.at(file));
    }
    for (const std::string& problem : StandingsProblems(screen, folder.path()))
      EXPECT_TRUE(problem.find("wins beside") == std::string::npos) << problem;
  }
}

// Every team "Load" cannot use is named in one box: the files it cannot
// read whole, then the entries that are no team file.
TEST_F(BadFilesTest, EveryTeamThatCannotBeUsedIsNamedInOneBox) {
  GameFolder::Plant(folder.league("Rank F") / "F1 Team", Unreadable::Folder);
  GameFolder::Plant(folder.league("Rank A") / "A2 Team", Unreadable::Pipe);
  GameFolder::Write(folder.league("Rank C") / "C4 Team", "");
  GameFolder::Write(folder.league("Rank B") / "B0 Team", "x,y\r\n");
  GameFolder::Write(folder.league("Rank D") / "D1 Team", "x,y\r\n");
  ScriptedHost fresh;
  game::Screens again(fresh, store::Folders(folder.path()));
  again.startup().HighButton5_Click();
  EXPECT_EQ(fresh.boxTexts(),
            std::vector<std::string>{
                "The team files Teams/Rank D/D1 Team and Teams/Rank B/B0 Team cannot be read "
                "whole. They are left as they are: those teams play with the players that can be "
                "read, and they neither train nor draft.\n\n"
                "The team file Teams/Rank C/C4 Team holds no player. That team plays its games "
                "without players until the draft gives it a lead line.\n\n"
                "Teams/Rank F/F1 Team and Teams/Rank A/A2 Team are no team files: a folder, a "
                "pipe or a link that leads nowhere is in each one's place. They are left as they "
                "are, and their leagues play without those teams: each week, for each of them, "
                "one of its league's other teams has no game."});
  EXPECT_EQ(again.franchise().StatRankF.count(), 5);
  EXPECT_EQ(again.franchise().StatRankC.count(), 6);
}

// The folder's real mode, as the player meets it; the refused steps' tests
// show the same through a refusing C library.
TEST_F(BadFilesTest, ALeagueFolderThatCannotBeWrittenKeepsItsTeamsAsTheyWere) {
  AsPlayer(folder.path(), [&] {
    const fs::path rankF = folder.league("Rank F");
    const std::string team = GameFolder::Read(rankF / "F1 Team");
    fs::permissions(rankF, fs::perms::owner_write, fs::perm_options::remove);
    ScriptedHost fresh;
    game::Screens again(fresh, store::Folders(folder.path()));
    again.startup().HighButton5_Click();
    SeasonPlayer player(again, fresh);
    EXPECT_FALSE(player.Step());
    ASSERT_EQ(fresh.boxTexts().size(), 1u);
    EXPECT_NE(fresh.boxTexts()[0].find("(permission denied). Nothing has changed."),
              std::string::npos)
        << fresh.boxTexts()[0];
    fs::permissions(rankF, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(GameFolder::Read(rankF / "F1 Team"), team);
    EXPECT_EQ(LeagueProblems(folder.path()), std::vector<std::string>{});
  });
}

INSTANTIATE_TEST_SUITE_P(Damages, BadFilesTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
