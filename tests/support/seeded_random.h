#pragma once
// A random source with a fixed seed, for tests that need many draws with the
// spread of real play (whole matches, many matches) yet the same draws on
// every run. Installed for its lifetime.
#include <random>

#include "league/random.h"

namespace test {

class SeededRandom : public league::RandomSource {
 public:
  explicit SeededRandom(unsigned seed = 20240611) : engine_(seed) {
    league::InstallRandomSource(this);
  }
  ~SeededRandom() override { league::InstallRandomSource(nullptr); }
  SeededRandom(const SeededRandom&) = delete;
  SeededRandom& operator=(const SeededRandom&) = delete;

  int Draw(int maxValue) override {
    if (maxValue < 1) return 1;
    return std::uniform_int_distribution<int>(1, maxValue)(engine_);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace test
