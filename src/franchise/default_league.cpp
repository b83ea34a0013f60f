// "New" and the default league: 35 generated computer teams, each league's
// teams drawn from its own band of team Overall.
#include <algorithm>
#include <array>
#include <iterator>
#include <system_error>

#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "franchise/startup.h"
#include "league/folders.h"
#include "league/random.h"
#include "league/team_creator.h"
#include "league/team_file.h"
#include "league/team_ratings.h"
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

struct Band {
  const char* rank;
  int teams;
  int lowest;
  int highest;
};

// Filled in this order; an Overall of 84 fits no league.
constexpr Band kBands[] = {
    {"Rank F", 5, -32768, 80}, {"Rank E", 6, 80, 82}, {"Rank D", 6, 82, 83},
    {"Rank C", 6, 85, 86},     {"Rank B", 6, 86, 88}, {"Rank A", 6, 88, 32767},
};

// Deletes every team file of the six leagues, "Rank F" first, letting the
// screens run after each; gives what could not be deleted, or "".
std::string EmptyLeagues(ui::Host& host, const league::Folders& folders) {
  for (const Band& band : kBands) {
    for (const std::string& name : ui::ListFiles(folders.league(band.rank))) {
      std::error_code error;
      std::filesystem::remove(folders.league(band.rank) / name, error);
      if (error) return "the file \"" + name + "\" in \"" + band.rank + "\" could not be deleted.";
      host.DoEvents();
    }
  }
  return "";
}

std::string DrawFrom(std::vector<std::string>& pool) {
  auto at = pool.begin() + (league::RandomInt(static_cast<int>(pool.size())) - 1);
  std::string entry = std::move(*at);
  pool.erase(at);
  return entry;
}

}  // namespace

void Startup::HighButton4_Click() {
  size_t files = ui::ListFiles(links_.folders().league("Rank F")).size();
  bool build = files == 0;
  // Five in "Rank F" is a finished build awaiting the user's team, unless a
  // league above is short: a build the program did not live to finish,
  // which no franchise may start on.
  const bool halfBuilt =
      files == 5 && std::any_of(kBands + 1, std::end(kBands), [&](const Band& band) {
        return ui::ListFiles(links_.folders().league(band.rank)).size() !=
               static_cast<size_t>(band.teams);
      });
  if (files == 6 || halfBuilt) {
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
  league::TeamCreator& creator = links_.teamCreator();
  ui::DisabledWhile busy = LongJob();
  ui::DisabledWhile creating{&creator.Command1, &creator.Command2};
  ui::Inform(host(), "Please wait as this may take some time...");

  CityPool.assign(kCities.begin(), kCities.end());
  NicknamePool.assign(kNicknames.begin(), kNicknames.end());
  const league::Folders& folders = links_.folders();
  // A league left half built would break every later week: empty the
  // folders again, so the next "New" builds afresh without a question.
  auto fail = [&](const std::string& what) {
    CityPool.clear();
    NicknamePool.clear();
    std::string text = "The new league could not be built: " + what;
    if (std::string left = EmptyLeagues(host(), folders); left.empty())
      text += "\nThe league folders were emptied; please try \"New\" again.";
    else
      text += "\nThe league folders could not be emptied either: " + left;
    ui::Refuse(host(), text);
    return false;
  };

  if (std::string problem = EmptyLeagues(host(), folders); !problem.empty()) return fail(problem);

  const league::TeamRatings& ratings = links_.ratings();
  for (const Band& band : kBands) {
    for (int team = 0; team < band.teams; ++team) {
      do {
        creator.GenTeam();
        host().DoEvents();
      } while (ratings.TeamOverall < band.lowest || ratings.TeamOverall > band.highest);
      std::string city = DrawFrom(CityPool);
      std::string name = city + " " + DrawFrom(NicknamePool);
      if (!league::SaveList(host(), creator.roster(), folders.league(band.rank) / name))
        return fail("the team file \"" + name + "\" in \"" + band.rank +
                    "\" could not be written.");
      host().DoEvents();
    }
  }

  Franchise& franchise = links_.franchise();
  franchise.Season.setCaption("0");
  franchise.Champion.setCaption("0");
  return true;
}

}  // namespace franchise
