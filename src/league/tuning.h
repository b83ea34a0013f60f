#pragma once
// The numbers a game designer tunes, each named once here; the code that
// uses them is found by these names.
#include <cstddef>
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

// How many teams a league holds, the user's team included.
inline constexpr int kLeagueSize = 6;

// A draft retirement draws RandomInt of this; a draw up to the age's chance retires.
inline constexpr int kRetirementDraw = 10;
// The age from which a player retires at the draft by kOldRetirementChance.
inline constexpr int kOldAge = 35;
// The chance in kRetirementDraw that a player of kOldAge or more retires.
inline constexpr int kOldRetirementChance = 8;
// The age from which a player retires by kVeteranRetirementChance; younger ones never do.
inline constexpr int kVeteranAge = 31;
// The chance in kRetirementDraw that a player of kVeteranAge, not yet kOldAge, retires.
inline constexpr int kVeteranRetirementChance = 3;

// The row, from 0 in Overall order (the eighth), where the draft's release
// scan from the last row up stops.
inline constexpr std::size_t kReleaseStopRow = 7;
// The scan releases the first player this old or older; finding none, the last row goes.
inline constexpr int kReleaseAge = 25;

}  // namespace league
