/*
 * Builds a generated player's name from one first-name draw and one surname draw.
 */
#include "league/player_name.h"

#include "league/basic_text.h"
#include "league/name_pools.h"
#include "league/random.h"

namespace league {
namespace {

std::string DrawFrom(std::span<const std::string_view> pool) {
  // RandomInt is given the pool size less one, and the drawn entry is title-cased.
  return TitleCase(pool[RandomInt(static_cast<int>(pool.size()) - 1)]);
}

}  // namespace

std::string DrawPlayerName() {
  std::string name = DrawFrom(FirstNamePool());
  name += ' ';
  return name += DrawFrom(SurnamePool());
}

}  // namespace league
