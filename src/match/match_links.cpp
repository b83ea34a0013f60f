/*
 * Words the user's result with his side's goals first; a tie shows one number, so 2 and 2 give
 * "You tied at 2".
 */
#include "match/match_links.h"

namespace match {

std::string ResultText(int ownGoals, int otherGoals) {
  const std::string own = std::to_string(ownGoals);
  const std::string other = std::to_string(otherGoals);
  if (ownGoals > otherGoals) return "You won " + own + " - " + other;
  if (ownGoals < otherGoals) return "You lost " + own + " - " + other;
  return "You tied at " + own;
}

}  // namespace match
