// "New" and the default league: 35 generated computer teams, each league's
// teams drawn from its own band of team Overall.
#include <algorithm>
#include <array>
#include <iterator>

#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "franchise/saved_files.h"
#include "franchise/startup.h"
#include "franchise/team_creator.h"
#include "league/random.h"
#include "league/team_ratings.h"
#include "league/tuning.h"
#include "store/file_step.h"
#include "store/folders.h"
#include "store/settings_file.h"
#include "store/team_file.h"
#include "ui/disabled_while.h"

namespace franchise {
namespace {

constexpr std::array<const char*, 35> kCities = {
    "Binghamton", "Baltimore",  "Boston",       "Chicago",      "Cleveland",    "Denver",
    "Edmonton",   "Houston",    "Indianapolis", "Jacksonville", "Juneau",       "Manitoba",
    "Minneasota", "New Jersey", "New York",     "Ottawa",       "Philadelphia", "Phoenix",
    "Pittsburgh", "Quebec",     "Rhode Island", "Richmond",     "Sakatoon",     "San Diego",
    "Seattle",    "Syracuse",   "Toronto",      "Utah",         "Utica",        "Vancouver",
    "Victoria",   "Virginia",   "Winnipeg",     "Worcester",    "Los Angeles"};

constexpr std::array<const char*, 35> kNicknames = {
    "Whalers", "Clippers",  "Braves",   "Cougars",       "Crusaders", "Blizzard",    "Roadrunners",
    "Aeros",   "Capitals",  "Barons",   "Eskimos",       "Moose",     "North Stars", "Knights",
    "Raiders", "Nationals", "Quakers",  "Heat",          "Hornets",   "Citadelles",  "Reds",
    "Robins",  "Sheiks",    "Mariners", "Metropolitans", "Firebirds", "Toros",       "Grizzlies",
    "Devils",  "Maroons",   "Senators", "Wings",         "Jets",      "Ice Cats",    "Freeze"};

using league::kLeagueSize;

struct Band {
  const char* rank;
  int teams;
  int lowest;
  int highest;
};

// Filled in this order; an Overall of 84 fits no league. "Rank F" comes
// first and is built one short: the user's team makes it whole.
constexpr Band kBands[] = {
    {"Rank F", kLeagueSize - 1, -32768, 80}, {"Rank E", kLeagueSize, 80, 82},
    {"Rank D", kLeagueSize, 82, 83},         {"Rank C", kLeagueSize, 85, 86},
    {"Rank B", kLeagueSize, 86, 88},         {"Rank A", kLeagueSize, 88, 32767},
};
constexpr const Band& kRankF = kBands[0];

// Stages the removal of every team file of the six leagues and of the
// settings file: the last game goes as a whole with the new league's
// arrival, never before it.
void EmptyLeagues(store::FileStep& step, const store::Folders& folders) {
  for (const Band& band : kBands)
    for (const std::string& name : ui::ListFiles(folders.league(band.rank)))
      step.Remove(folders.league(band.rank) / name);
  step.Remove(store::SettingsFile(folders));
}

std::string DrawFrom(std::vector<std::string>& pool) {
  auto at = pool.begin() + (league::RandomInt(static_cast<int>(pool.size())) - 1);
  std::string entry = std::move(*at);
  pool.erase(at);
  return entry;
}

// Generates rosters until one's Overall fits the band; gives its name, drawn
// from the two pools.
std::string GenerateBandTeam(Startup& startup, franchise::TeamCreator& creator,
                             const league::TeamRatings& ratings, const Band& band) {
  do {
    creator.GenTeam();
    startup.host().DoEvents();
  } while (ratings.TeamOverall < band.lowest || ratings.TeamOverall > band.highest);
  std::string city = DrawFrom(startup.CityPool);
  return city + " " + DrawFrom(startup.NicknamePool);
}

}  // namespace

void Startup::HighButton4_Click() {
  if (!StepsFinished()) return;
  size_t files = ui::ListFiles(links_.folders().league(kRankF.rank)).size();
  bool build = files == 0;
  // "Rank F" as the build leaves it is a finished build awaiting the user's
  // team, unless a league above is short: a build the program did not live
  // to finish, which no franchise may start on.
  const bool halfBuilt = files == static_cast<size_t>(kRankF.teams) &&
                         std::any_of(kBands + 1, std::end(kBands), [&](const Band& band) {
                           return ui::ListFiles(links_.folders().league(band.rank)).size() !=
                                  static_cast<size_t>(band.teams);
                         });
  if (files == kLeagueSize || halfBuilt) {
    ui::Answer answer = host().MessageBox(
        "There is already a loaded game in progress. Would you like to create a new game?\n"
        "Warning: Doing this will delete your last game.",
        ui::Icon::Critical, ui::Buttons::YesNo);
    if (answer != ui::Answer::Yes) return;
    build = true;
  }
  if (build && !BuildDefaultLeague()) return;
  Frame1.setVisible(true);
}

bool Startup::BuildDefaultLeague() {
  // Nothing that builds, loads, starts or saves a team may run while the
  // league is half built; "Exit" still ends the program at once.
  franchise::TeamCreator& creator = links_.teamCreator();
  ui::DisabledWhile busy = LongJob();
  ui::DisabledWhile creating{&creator.Command1, &creator.Command2};
  ui::Inform(host(), "Please wait as this may take some time...");

  CityPool.assign(kCities.begin(), kCities.end());
  NicknamePool.assign(kNicknames.begin(), kNicknames.end());
  const store::Folders& folders = links_.folders();
  auto fail = [this](const std::string& what) {
    CityPool.clear();
    NicknamePool.clear();
    ui::Refuse(host(), "The new league could not be built: " + what +
                           "\nYour last game was left as it was.");
    return false;
  };
  // The whole build is one step: a build cut short leaves the last game as
  // it was, and the next "New" builds afresh.
  store::FileStep build(folders, host());
  EmptyLeagues(build, folders);
  // A file the disk refuses ends the build at once: nothing of it is kept.
  for (const Band& band : kBands) {
    for (int team = 0; team < band.teams && !build.refusal(); ++team) {
      std::string name = GenerateBandTeam(*this, creator, links_.ratings(), band);
      build.Write(folders.league(band.rank) / name, store::ListText(host(), creator.roster()));
      host().DoEvents();
    }
  }
  if (const std::optional<store::Refusal> refused = build.Commit()) {
    if (!refused->unfinished) return fail(store::Describe(folders, *refused) + ".");
    ui::Refuse(host(), "The new league is kept, but could not be finished: " +
                           store::Describe(folders, *refused) + ". Once " +
                           store::CanBeDone(folders, *refused) + ", \"New\" finishes it.");
    return false;
  }

  Franchise& franchise = links_.franchise();
  franchise.Season.setCaption("0");
  franchise.Champion.setCaption("0");
  return true;
}

}  // namespace franchise
