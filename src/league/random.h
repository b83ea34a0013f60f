#pragma once
// The one source of chance in the game.

namespace league {

// Where draws come from. The game re-seeds from the clock on every draw;
// tests install a source that returns given draws in order.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A whole number from 1 to maxValue (1 when maxValue is below 1).
  virtual int Draw(int maxValue) = 0;
};

// A uniform whole number from 1 to maxValue; a bound of 0 or 1 gives 1.
int RandomInt(int maxValue);

// Installs `source` for every later draw; nullptr restores the clock-seeded
// generator. The caller keeps the source alive while it is installed.
void InstallRandomSource(RandomSource* source);

}  // namespace league
