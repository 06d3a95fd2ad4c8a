#pragma once
// The random-event model on a small event table, a fresh record and scripted rolls.
//
// Promote: 101 one-time (trigger 1), 102 repeatable (any trigger, 60 s); 110-112 one-time and
// 120-122 repeatable at Pro 0, 99 and 100 (triggers 20-22). Work: 201 one-time (trigger 1, group 3),
// 202 repeatable (any, 30 s), 203/204 repeatable on the first and second occurrence of trigger 5,
// 205 repeatable for trigger 6 in group 3, then 120-122 (after 202, so they win the choice). Home: 301 one-time on interaction 1, 302 repeatable,
// 303 one-time view jump of room 1 to SettingView. Travel: 401 one-time for ornament 1 with roles
// 1 and 2, 402 repeatable for any ornament, 403 photo event without role needs.

#include <deque>

#include "ProgressFixture.h"
#include "core/save/PlayerPrefsManager.h"
#include "progress/RandomEventProxy.h"

namespace random_event_test {

// Id^Group^Name^Scenes^Repeat^Conditions^parameter1^parameter2^parameter3^Dialogue^Options^Pro^Time^
// GameType^PhotoName^PhotoReward^linkType^linkValue
inline const char* kEvents =
    "101^1^0^1^0^1^1^0^0^1001^1001^100^-1^0^0^0^0^0\n"
    "102^2^0^1^1^2^0^0^0^1002^1002^100^60^0^0^0^0^0\n"
    "110^10^0^1^0^1^20^0^0^1001^1001^0^-1^0^0^0^0^0\n"
    "111^11^0^1^0^1^21^0^0^1001^1001^99^-1^0^0^0^0^0\n"
    "112^12^0^1^0^1^22^0^0^1001^1001^100^-1^0^0^0^0^0\n"
    "201^3^0^2^0^3^1^0^0^1004^2001^100^-1^0^0^0^0^0\n"
    "202^4^0^2^1^4^0^0^0^1005^2002^100^30^0^0^0^0^0\n"
    "203^5^0^2^1^4^5^1^0^1005^2002^100^30^0^0^0^0^0\n"
    "204^6^0^2^1^4^5^2^0^1005^2002^100^30^0^0^0^0^0\n"
    "205^3^0^2^1^4^6^0^0^1005^2002^100^30^0^0^0^0^0\n"
    "120^20^0^2^1^4^20^0^0^1001^1001^0^-1^0^0^0^0^0\n"
    "121^21^0^2^1^4^21^0^0^1001^1001^99^-1^0^0^0^0^0\n"
    "122^22^0^2^1^4^22^0^0^1001^1001^100^-1^0^0^0^0^0\n"
    "301^7^0^3^0^6^1^0^0^1007^3001^100^-1^0^0^0^0^0\n"
    "302^8^0^3^1^7^0^0^0^1008^3002^100^-1^0^0^0^0^0\n"
    "303^9^0^3^0^9^1^0^0^0^0^100^-1^0^0^0^SettingView^0\n"
    "401^13^0^4^0^8^1^0^1|2^1010^4001^100^-1^0^0^0^0^0\n"
    "402^14^0^4^1^5^0^0^0^1011^4002^100^100^1^0^0^0^0\n"
    "403^15^0^4^1^5^99^0^0^1012^4003^100^100^2^0^0^0^0\n";

class RandomEventTest : public progress::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        Start({{"RandomEvents.txt", kEvents}});
        RandomEventProxy::Init();
        RandomEventProxy::roll = [this] {
            if (rolls.empty()) return 0;
            int r = rolls.front();
            rolls.pop_front();
            return r;
        };
    }
    static UserData& D() { return PlayerPrefsManager::userData; }
    static std::optional<RandomEventData> Offer(ScenesType s, RandomEvent k, int trigger) {
        return RandomEventProxy::CheckRandomEvent(s, k, trigger);
    }
    static int Id(const std::optional<RandomEventData>& d) { return d ? d->ID : -1; }

    std::deque<int> rolls;  // the next rolls; 0 once they run out
};

}  // namespace random_event_test
