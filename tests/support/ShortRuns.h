#pragma once
// The sanitized build runs many times slower than the normal one. Whole-game tests that play long
// stretches of game time (soaks, the tutorial, a first session) play a shorter form of the same checks
// there, from the same seeds, and their full form in the normal build. HM_SHORT_RUNS is set by the
// sanitized build (HM_SANITIZE).

namespace hmtest {

#ifdef HM_SHORT_RUNS
inline constexpr bool kShortRuns = true;
#else
inline constexpr bool kShortRuns = false;
#endif

// `full` in the normal build, `shortForm` in the sanitized one.
template <class T>
constexpr T RunLength(T full, T shortForm) {
    return kShortRuns ? shortForm : full;
}

}  // namespace hmtest
