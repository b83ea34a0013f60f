// Training and ageing after every fixture: training-line players and goalies
// may gain or lose rating points by their age, and everybody ages in week 10.
#include <optional>

#include "franchise/franchise_screen.h"
#include "league/lines.h"
#include "league/player_record.h"
#include "league/random.h"
#include "league/tuning.h"
#include "store/team_file.h"
#include "ui/host.h"

namespace franchise {
namespace {

using league::Field;

constexpr Field kTrainingTable[] = {Field::Passing, Field::Shooting, Field::Passing, Field::Defense,
                                    Field::Agility};
constexpr Field kGoalieTable[] = {Field::Passing, Field::Defense};

// What a drawn rating changes by at `age`; 28 and 29 draw nothing.
std::optional<int> AgeAmount(int age) {
  if (age < 25) return league::RandomInt(4);
  if (age <= 27) return league::RandomInt(2);
  if (age <= 29) return std::nullopt;
  return -league::RandomInt(3);
}

}  // namespace

void Franchise::TrainThem(std::vector<std::string>& theTeam, const std::filesystem::path& SaveTo) {
  const size_t count = theTeam.size();
  for (size_t i = 0; i < count && i < theTeam.size(); ++i) {
    auto train = [&](Field rating) {
      const int age = league::PlayerNumber(theTeam[i], Field::Age);
      if (auto amount = AgeAmount(age))
        league::UpdatePlayerFieldInPlace(theTeam[i], rating, std::to_string(*amount));
    };
    if (league::PlayerFieldView(theTeam[i], Field::Training) == "Y" &&
        league::RandomInt(100) <= league::kTrainingChance)
      train(kTrainingTable[league::RandomInt(5) - 1]);
    if (league::PlayerFieldView(theTeam[i], Field::Position) == "GO" &&
        league::RandomInt(100) <= league::kGoalieTrainingChance)
      train(kGoalieTable[league::RandomInt(2) - 1]);
    if (NextWeek.caption() == "Week 10")
      league::UpdatePlayerFieldInPlace(theTeam[i], Field::Age, "1");
    host().DoEvents();
  }
  // The user's lines stay as the user set them; the team is told by its own
  // name, never by a part of the path.
  if (SaveTo.filename().string() != TeamName.caption()) league::SetLines(host(), theTeam);
  StageList(step_, theTeam, SaveTo);
}

}  // namespace franchise
