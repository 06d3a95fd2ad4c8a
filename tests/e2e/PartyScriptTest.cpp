// The party in whole-game runs on a new save: the debug panel opens the house (the party opens with
// the second floor, the partners move in), the home page's party button opens the party window, a
// party is held, its partners gather at the hall's sofa, and 60 s later the reward popup pays for
// everyone who came. A restart during a party resumes its seconds once play starts.
#include <sstream>

#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "core/save/PlayerPrefsManager.h"

namespace {

class PartyScript : public e2e::ScriptTest {
protected:
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        debug = true;
        // "party" prints "party RUNID SECONDS".
        ScriptRunner::Register("party", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            const PartyInfo& p = PlayerPrefsManager::userData.party;
            out << "party " << p.RunId << " " << p.RunTime << "\n";
            return {};
        });
    }
    void TearDown() override {
        ScriptRunner::Unregister("party");
        e2e::ScriptTest::TearDown();
    }
};

constexpr const char* kHoldParty =
    "tap #SwitchBtn\nadvance 1\ntap #UnlockHouse\ntap #AddMoney\ntap #SwitchBtn\nadvance 2\n"
    "tap #SignView/Bg/btnClose\nadvance 1\n"  // the WC's opening brings the sign-in board
    "expect-shown #MainView/RightBtnNode/PartyBtnObj\n"
    "tap #MainView/RightBtnNode/PartyBtnObj\nadvance 0.6\n"
    "expect-text #PartyItem/UnlockObj/TimesText (1/1)\n"
    "tap #PartyItem/UnlockObj/StartBtnObj\nadvance 0.3\n"
    "try tap #okGo\nadvance 0.3\n";  // a partner's offered event asks first: hold the party anyway

TEST_F(PartyScript, APartyGathersItsPartnersAndPaysWhenItEndsAndARestartResumesIt) {
    std::string err;
    std::ostringstream s;
    s << e2e::kFirstRunStart << kHoldParty
      << "advance 0.5\nexpect-hidden #PartyView/Bg\n"  // the party's start closes its window
      << "expect-shown #Part_102001/ICSpineNode/IC_2\n"  // the partners play at the sofa
      << "party\n"
      << "advance 61\n"
      << "party\n"
      << "expect-shown #CommonRewardView/Bg\n"
      << "expect-text #CommonRewardView/Bg/Business/TitleText 聚会奖励\n"
      << "expect-hidden #Part_102001/ICSpineNode/IC_2\n";
    std::string out;
    int code = RunCapturing(s.str(), Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    int started = 0;
    ASSERT_EQ(sscanf(out.substr(out.find("party 200 ")).c_str(), "party 200 %d", &started), 1) << out;
    EXPECT_GE(started, 58);  // its 60 s, a tick or two gone
    EXPECT_NE(out.find("party 0 0"), std::string::npos) << out;     // ended

    // The next day's party, cut by a quit 10 s in; after the restart it waits for play, then goes on.
    std::filesystem::remove_all(dir / "data");
    std::ostringstream cut;
    cut << e2e::kFirstRunStart << kHoldParty << "advance 10\nparty\nquit\n";
    code = RunCapturing(cut.str(), Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    std::string again;
    code = RunCapturing("advance 4\nparty\ntap #StartBtnObj\nadvance 5.5\nparty\n", Url(), err, again);
    ASSERT_EQ(code, 0) << err << again;
    int left = 0, before = 0, after = 0;
    ASSERT_EQ(sscanf(out.substr(out.rfind("party 200 ")).c_str(), "party 200 %d", &left), 1) << out;
    size_t first = again.find("party 200 ");
    ASSERT_NE(first, std::string::npos) << again;
    ASSERT_EQ(sscanf(again.substr(first).c_str(), "party 200 %d", &before), 1);
    ASSERT_EQ(sscanf(again.substr(again.rfind("party 200 ")).c_str(), "party 200 %d", &after), 1);
    EXPECT_LE(left, 50);
    EXPECT_GE(before, left);                   // the last save at most 5 s before the quit
    EXPECT_LE(before - left, 5);
    EXPECT_LT(after, before);                  // counting again after the start button
}

}  // namespace
