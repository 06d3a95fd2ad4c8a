/*
 * Chars draws characters from a generator it seeds for that one call, CreateRandomString puts the
 * current second in front of four of them, and GetRandomString repeats that until it has enough
 * distinct texts. No generator state survives between calls, so variety comes from the clock
 * moving on.
 */
#include "core/util/RandomString.h"

#include <chrono>
#include <cstdint>
#include <set>
#include <thread>

#include "engine/random/RandomGenerator.h"
#include "engine/time/DeviceClock.h"

std::string RandomString::Chars(int Length, bool Sleep, CharType charType) {
    using namespace std::chrono;
    if (Sleep) std::this_thread::sleep_for(milliseconds(3));
    auto ticks = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    engine::RandomGenerator rd(~static_cast<uint32_t>(ticks));
    // Half-open index range into Alphabet: 0 to 10 covers the digits, and 36 is one past the last
    // letter.
    int lo = 0, hi = 0;
    switch (charType) {
        case CharType::Num:
            hi = 10;
            break;
        case CharType::NumChar:
            hi = 36;
            break;
        case CharType::Char:
            lo = 11, hi = 36;
            break;
    }
    std::string out;
    if (hi <= lo) return out;  // an unknown type draws nothing
    for (int i = 0; i < Length; ++i) out += Alphabet[rd.Range(lo, hi)];
    return out;
}

std::string RandomString::CreateRandomString() {
    return std::to_string(engine::DeviceClock::Current().NowUtcSeconds()) +
           Chars(4, false, CharType::NumChar);
}

std::vector<std::string> RandomString::GetRandomString(int num) {
    std::vector<std::string> list;
    std::set<std::string> seen;
    // Texts made within one millisecond usually repeat and are rejected by the set, so the loop
    // spins until the tick changes. It gains about one text per millisecond and blocks the caller
    // meanwhile.
    while (static_cast<int>(list.size()) <= num) {
        std::string s = CreateRandomString();
        if (seen.insert(s).second) list.push_back(std::move(s));
    }
    return list;
}
