#include "refused_renames.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <optional>

namespace test {
namespace {

struct Refusal {
  std::filesystem::path target;
  int error;
  RefusedRenames::Times times;
  int made = 0;
};

std::optional<Refusal> refusal;

bool IsRefused(const char* to) {
  if (!refusal || (refusal->times == RefusedRenames::Times::Once && refusal->made > 0))
    return false;
  return std::filesystem::path(to).lexically_normal() == refusal->target;
}

}  // namespace

RefusedRenames::RefusedRenames(std::filesystem::path target, int error, Times times) {
  refusal = Refusal{target.lexically_normal(), error, times};
}

RefusedRenames::~RefusedRenames() { refusal.reset(); }

int RefusedRenames::refusals() const { return refusal->made; }

}  // namespace test

// Every rename of the test program, the game's own through
// std::filesystem::rename included, passes here.
extern "C" int rename(const char* from, const char* to) noexcept {
  using Rename = int (*)(const char*, const char*);
  static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  if (!test::IsRefused(to)) return real(from, to);
  ++test::refusal->made;
  errno = test::refusal->error;
  return -1;
}
