#include "match/start_game_screen.h"

#include "store/team_file.h"
#include "ui/busy_while.h"
#include "ui/host.h"

namespace match {

FStartGame::FStartGame(ui::Host& host, const store::Folders& folders, Game& game, MatchLinks& links)
    : ui::Form(host, "FStartGame",
               {.caption = "Choose Teams", .width = 4755, .height = 4125, .backColor = 0xFFFFFF}),
      folders_(folders),
      game_(game),
      links_(links) {
  List3.onClick = [this] { List3_Click(); };
  List4.onClick = [this] { List4_Click(); };
  File1.onClick = [this] { File1_Click(); };
  File2.onClick = [this] { File2_Click(); };
  Label2.onClick = [this] { Label2_Click(); };
  HighButton1.onClick = [this] { HighButton1_Click(); };
}

std::vector<std::string> FStartGame::LeagueNames() {
  return {league::kRanksFToA.begin(), league::kRanksFToA.end()};
}

void FStartGame::Open() {
  File1.setFolder(FolderOf(List3));
  File2.setFolder(FolderOf(List4));
  Show();
}

void FStartGame::List3_Click() { ShowLeague(File1, List3); }

void FStartGame::List4_Click() { ShowLeague(File2, List4); }

// The file list follows the league; the roster stays, but with no file
// selected the side no longer counts as chosen (see Chosen).
void FStartGame::ShowLeague(ui::FileList& files, const ui::ListBox& leagues) {
  if (leagues.selected() >= 0) files.setFolder(FolderOf(leagues));
}

std::filesystem::path FStartGame::FolderOf(const ui::ListBox& leagues) const {
  if (leagues.selected() < 0) return folders_.teams();
  return folders_.league(leagues.item(leagues.selected()));
}

void FStartGame::File1_Click() { LoadRoster(File1, List1, loading1_); }

void FStartGame::File2_Click() { LoadRoster(File2, List2, loading2_); }

void FStartGame::LoadRoster(ui::FileList& files, std::vector<std::string>& roster,
                            Loading& loading) {
  if (starting_) return;
  if (loading.running) {
    loading.again = true;
    return;
  }
  ui::BusyWhile running(loading.running);
  do {
    loading.again = false;
    roster.clear();
    if (files.selected() >= 0)
      store::LoadTeam(host(), roster, files.folder() / files.selectedName());
  } while (loading.again);
}

void FStartGame::Label2_Click() {
  if (starting_) return;
  Hide();
  links_.ShowStartScreen();
}

// A side counts as chosen only with its roster loaded and its club selected,
// so a match never starts with a club whose name is not shown (a roster kept
// from an earlier visit or from before a league change).
bool FStartGame::Chosen(const ui::FileList& files, const std::vector<std::string>& roster) {
  return !roster.empty() && files.selected() >= 0;
}

void FStartGame::HighButton1_Click() {
  if (starting_ || loading1_.running || loading2_.running) return;
  const bool home = Chosen(File1, List1);
  const bool visitor = Chosen(File2, List2);
  // The left side plays at home, yet its missing roster is reported as the
  // visitor's: the game's own texts.
  if (!home && !visitor) {
    ui::Refuse(host(), "Please select two teams!");
  } else if (!home) {
    ui::Refuse(host(), "Please select a vistor team!");
  } else if (!visitor) {
    ui::Refuse(host(), "Please select a home team!");
  } else {
    ui::BusyWhile starting(starting_);
    game_.IsFranchise = false;
    game_.SetupGame(List1, File1.selectedName(), List2, File2.selectedName());
    Hide();
  }
}

}  // namespace match
