#pragma once
// The one rule of every countdown in the game (jobs, promote, secretary, chores, unlocks, trips,
// the party, cooldowns, online time). Time is counted on one source, the network clock
// (TimeHelper::GetNowSecond: its last reading carried forward by the monotonic frame clock).
//
// A counting countdown keeps a stamp: the clock at the last second it counted. Take gives the
// whole seconds from the stamp to the clock and moves the stamp on by exactly that much. A clock
// behind the stamp (a reading that came early, a clock set back) counts nothing and leaves the
// stamp where it is, so when the clock comes right again the seconds already counted are not
// counted twice; however often Take runs (a tick on focus regain, a window opening, a catch-up),
// each second is counted once.
//
// A countdown that keeps its start instead (unlocks, cooldowns) shows Remaining: its length less
// the time since the start, never below 0 and never above the length.
//
// Play time. What counts only while the game is played (the game tick's seconds: online time, the
// party, the chores' waits and rests) counts on the play clock instead, by the same rule: the
// scaled frame time (engine::Time::time), which stands still while the time scale is 0 and moves at
// most one frame's clamp (a third of a second) for a frame however late it comes. Time away (no
// frame running: the device asleep, the game in the background) and the network clock's readings
// never count on it.

#include <string>

namespace Countdown {

// Whole seconds from `stamp` to the clock; 0 when the clock is behind it.
double Elapsed(double stamp);
// Elapsed, with the stamp moved on by what it counted.
double Take(double& stamp);
// The same on a stamp in its text form (TimeHelper::StampText). An empty stamp, or one that is no
// time, counts 0 and becomes the clock now.
double Take(std::string& stamp);
// `length` less the whole seconds since `start`, within 0 .. length.
double Remaining(double length, double start);

// The play clock now, in seconds.
double PlayNow();
// Whole play seconds from `stamp`, with the stamp moved on by what it counted. A stamp ahead of the
// play clock (the frame clock started again) comes back to it and counts 0.
double TakePlay(double& stamp);

}  // namespace Countdown
