#pragma once
// The user the lock tests' copies run as, to show what a player who is not
// root meets: the holder becomes it, and tests give folders to it.
#include <sys/types.h>

namespace test {

inline constexpr uid_t kNobody = 65534;

}  // namespace test
