/*
 * Feeds the league's random draws from a queue while the object lives. Each draw's bound is
 * recorded, even when the queue is empty.
 */
#include "scripted_random.h"

#include <gtest/gtest.h>

namespace test {

ScriptedRandom::ScriptedRandom() { league::InstallRandomSource(this); }

ScriptedRandom::ScriptedRandom(std::initializer_list<int> draws) : ScriptedRandom() { Add(draws); }

ScriptedRandom::~ScriptedRandom() { league::InstallRandomSource(nullptr); }

void ScriptedRandom::Add(std::initializer_list<int> draws) { draws_.insert(draws_.end(), draws); }

void ScriptedRandom::Add(int draw, int times) { draws_.insert(draws_.end(), times, draw); }

int ScriptedRandom::Draw(int maxValue) {
  bounds.push_back(maxValue);
  if (draws_.empty()) {
    if (fallback == 0) ADD_FAILURE() << "no scripted draw left (bound " << maxValue << ")";
    // With no fallback set the test fails, and 1 is returned so play can go on.
    return fallback ? fallback : 1;
  }
  int draw = draws_.front();
  draws_.pop_front();
  EXPECT_GE(draw, 1) << "bound " << maxValue;
  // A bound below 1 counts as 1, so a bound of 0 still allows the draw 1.
  EXPECT_LE(draw, std::max(1, maxValue)) << "bound " << maxValue;
  return draw;
}

}  // namespace test
