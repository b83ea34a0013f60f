#pragma once
// A random source that returns given draws in order and records the bound of
// every draw asked for. Installed for its lifetime.
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <vector>

#include "league/random.h"

namespace test {

class ScriptedRandom : public league::RandomSource {
 public:
  ScriptedRandom();
  explicit ScriptedRandom(std::initializer_list<int> draws);
  ~ScriptedRandom() override;

  void Add(std::initializer_list<int> draws);
  void Add(int draw, int times = 1);
  // When the queue is empty: this value (0: the test fails).
  int fallback = 0;

  int Draw(int maxValue) override;
  std::vector<int> bounds;  // the maxValue of every draw, in order
  std::size_t left() const { return draws_.size(); }

 private:
  std::deque<int> draws_;
};

}  // namespace test
