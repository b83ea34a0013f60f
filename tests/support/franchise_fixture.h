#pragma once
// A program folder, a scripted host and the screens registry, with small
// helpers to lay out leagues of team files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/franchise_screen.h"
#include "franchise/startup.h"
#include "game/screens.h"
#include "game_folder.h"
#include "scripted_host.h"
#include "seeded_random.h"

namespace test {

class FranchiseTest : public ::testing::Test {
 protected:
  SeededRandom draws;  // tests that script their draws install their own
  GameFolder folder;
  ScriptedHost host;
  game::Screens screens{host, store::Folders(folder.path())};
  franchise::Startup& startup = screens.startup();

  // A standard roster of eleven whose every rating is `overall`.
  static std::vector<std::string> Roster(const std::string& tag, int overall);
  // Writes a team file of eleven players into a league folder.
  void WriteTeam(const std::string& rank, const std::string& name, int overall = 80);
  // Six teams per league, named "<letter>0 Team" ... "<letter>5 Team".
  void WriteLeagues();
  // Six full leagues with a fresh schedule, and the user's team `name`, one
  // of them, in "Rank F" with its standard roster on the roster lists.
  void StartFranchise(const std::string& name, int overall);
  // How many "File saved!" boxes were shown.
  int FileSavedBoxes() const;
  std::vector<std::string> TeamFile(const std::string& rank, const std::string& name) const;
};

}  // namespace test
