#pragma once
// A player is one line of text: nine comma-separated fields in the order
// Name, Position, Overall, Passing, Shooting, Defense, Agility, Age,
// Training. Every part of the game reads and changes players through these
// functions, so the Overall always follows the ratings.
#include <optional>
#include <string>
#include <string_view>

namespace league {

// The nine fields of a record, in record order.
enum class Field { Name, Position, Overall, Passing, Shooting, Defense, Agility, Age, Training };

// The text of `field` in `record`, or "" for an empty record or a record too
// short to hold the field.
std::string GetPlayerField(std::string_view record, Field field);
// The same text viewed inside `record`, for reading it where it lies.
std::string_view PlayerFieldView(std::string_view record, Field field);

// A numeric field read as a number: its leading number, "" counting as 0.
int PlayerNumber(std::string_view record, Field field);

// The record with `value` added to a rating or the Age (its leading number,
// rounded down), or with the Training flag set to `value`; any other field
// is not changed. Either way ratings above 99 drop to 99 and the Overall is
// recomputed. An empty record gives ""; a record of fewer than nine fields is
// not a whole player and comes back unchanged.
std::string UpdatePlayerField(std::string_view record, Field field, std::string_view value);
// The same change made to `record` where it lies.
void UpdatePlayerFieldInPlace(std::string& record, Field field, std::string_view value);

// The Overall of a player at `position` (goalies: the mean of Defense and
// Passing; defensemen: of Defense, Passing and Agility; forwards: of
// Shooting, Passing and Agility), rounded half to even. None for a code
// that is not one of the six positions.
std::optional<int> OverallByRule(std::string_view position, int passing, int shooting, int defense,
                                 int agility);

// The values of the player last drawn by GenPlayer, in record order.
struct CurrentPlayer {
  std::string CurName, CurPosition;
  int CurOverall = 0, CurPassing = 0, CurShooting = 0, CurDefense = 0, CurAgility = 0, CurAge = 0;
  std::string CurTraining;
};

// Draws a new player into `current`: Passing, Shooting, Defense and Agility
// (in this order) from 70 to 99, or 65 to 94 for a draft prospect, then the
// Age from 18 to 24, then the Overall by the rule. An unknown position code
// keeps the previous CurOverall. Name, position and flag are not touched.
void GenPlayer(std::string_view position, bool prospect, CurrentPlayer& current);

// The record of a player just drawn by GenPlayer, with his name, position
// and Training flag.
std::string PlayerRecordOf(std::string_view name, std::string_view position,
                           const CurrentPlayer& current, std::string_view training);

}  // namespace league
