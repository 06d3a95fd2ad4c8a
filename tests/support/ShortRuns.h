#pragma once
// The sanitized build runs many times slower than the normal one. Whole-game tests that play long
// stretches of game time (soaks, the tutorial, a first session) play a shorter form of the same checks
// there, from the same seeds (fewer minutes, fewer restart points, or half the frames for the same
// game time), and their full form in the normal build. The sanitized build (HM_SANITIZE) sets
// HM_SHORT_RUNS; in another build the environment variable HM_SHORT_RUNS=1 asks for the short form.
#include <cstdlib>
#include <string_view>

namespace hmtest {

inline bool ShortRuns() {
#ifdef HM_SHORT_RUNS
    return true;
#else
    const char* env = std::getenv("HM_SHORT_RUNS");
    return env && std::string_view(env) == "1";
#endif
}

// `full` in the normal form, `shortForm` in the short one.
template <class T>
T RunLength(T full, T shortForm) {
    return ShortRuns() ? shortForm : full;
}

}  // namespace hmtest
