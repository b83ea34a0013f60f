#pragma once
// The numbers a game designer tunes, each named once here; the code that
// uses them is found by these names.
#include <string_view>

namespace league {

// The draft's pause, in seconds (a text, as the pause takes it), before each
// turn, after a computer team's departure and after each turn: slow enough
// for the user to follow every line of the history.
inline constexpr std::string_view kDraftPause = "1";

// The chance in 100 that a training-line player trains after a fixture.
inline constexpr int kTrainingChance = 65;
// The chance in 100 that a goalie, in either line, trains after a fixture.
inline constexpr int kGoalieTrainingChance = 20;

// How many results the results list keeps, newest first.
inline constexpr int kAlertsKept = 26;

}  // namespace league
