#include "league/random.h"

#include <chrono>
#include <cstdint>
#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace league {
namespace {

// The finest clock reading at hand: the processor's cycle counter where
// there is one (a few cycles to read), else the steady clock.
std::uint64_t ClockReading() {
#if defined(__x86_64__) || defined(__i386__)
  return __rdtsc();
#else
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

// A splitmix64 generator whose state takes in the clock on every draw. The
// reading is folded into the running state rather than replacing it, so
// draws within one clock tick still differ and a run never repeats another.
class ClockSeeded : public RandomSource {
 public:
  int Draw(int maxValue) override {
    state_ += 0x9E3779B97F4A7C15ull ^ ClockReading();
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    float r = static_cast<float>(z >> 40) / static_cast<float>(1u << 24);  // 0 <= r < 1
    if (maxValue < 1) return 1;
    return static_cast<int>(r * static_cast<float>(maxValue)) + 1;
  }

 private:
  std::uint64_t state_ =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
};

ClockSeeded clockSeeded;
RandomSource* current = &clockSeeded;

}  // namespace

int RandomInt(int maxValue) { return current->Draw(maxValue); }

void InstallRandomSource(RandomSource* source) { current = source ? source : &clockSeeded; }

}  // namespace league
