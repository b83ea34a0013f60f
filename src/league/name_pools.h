#pragma once
// The two name pools of generated players, upper case, most common first.
// Their first entries are never drawn (see GenTeam).
#include <span>
#include <string_view>

namespace league {
std::span<const std::string_view> FirstNamePool();
std::span<const std::string_view> SurnamePool();
}  // namespace league
