/*
 * Turns a player record into the draft screen's text: every function reads its fields through Get,
 * which is league::GetPlayerField, and joins them with fixed words, so each field appears exactly
 * as the record stores it.
 */
#include "draft/draft_lines.h"

#include "league/player_record.h"

namespace draft {
namespace {

using league::Field;

std::string Get(const std::string& record, Field field) {
  return league::GetPlayerField(record, field);
}

}  // namespace

// Name, a space, Overall, a slash and Age, with no padding, so the columns of a pool list do not
// line up.
std::string PoolLine(const std::string& record) {
  return Get(record, Field::Name) + " " + Get(record, Field::Overall) + "/" +
         Get(record, Field::Age);
}

std::string RetirementLine(const std::string& record, const std::string& team) {
  return "(" + Get(record, Field::Position) + ") " + Get(record, Field::Name) +
         " has retired from " + team + " at " + Get(record, Field::Age) + " years old";
}

std::string ReleaseLine(const std::string& record, const std::string& team) {
  return team + " lost (" + Get(record, Field::Position) + ") " + Get(record, Field::Name) +
         ". Overall: " + Get(record, Field::Overall);
}

std::string PickLine(const std::string& record, const std::string& team) {
  return team + " has added " + Get(record, Field::Name) +
         " to the team. Overall: " + Get(record, Field::Overall);
}

}  // namespace draft
