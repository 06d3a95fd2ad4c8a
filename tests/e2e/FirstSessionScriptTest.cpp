// A new player's first session played by the game from two script files (first-session/run1 and
// run2, one comment per step, the tutorial off): the first job and its pay, the first promote
// course, the day's free money, six more jobs, the home page's build mode (a part built and raised,
// the wardrobe built), the WC paid from its lock panel and its countdown waited out, a chore's
// bubble tapped to its end; then a second start on the same folder an hour later, where every
// value is still there, the partners' reward of the hour away and the job's idle income are taken.
//
// Worked out from the shipped tables:
//   - a new record has no money; the day's free money is 500;
//   - the first job (发传单) pays 20, 30 or 40 by weight at level 1 and 40, 60 or 80 at
//     level 2, raised 10% by the mood: 22/33/44, then 44/66/88; two proficiency a run and 10 for
//     level 2 make runs 6 and 7 level 2, so seven runs pay at least 5 x 22 + 2 x 44 = 198;
//   - the first course raises the mood cap by 12 (…/112);
//   - part 101001 costs 100 to build and 150 to raise to level 2 (the WC's condition), the wardrobe
//     (101003) 50, the WC 300: 600, so the balance after them is 500 + the pays - 600 (>= 98);
//     the money alone (500 and one pay, 522 to 544) could not buy the WC: the jobs earn the rest;
//   - the wardrobe's chore pays 200 coins (and 5 mood);
//   - an hour later the partners' reward is 180 (30 per 10 minutes once three rooms are open) and
//     the job's idle income (5 a minute at level 1, 10 at level 2, from the first run's start) is
//     whatever its popup shows, which the balance must then add exactly.
#include <fstream>
#include <regex>
#include <sstream>

#include "ScriptFixture.h"
#include "support/ShortRuns.h"

namespace {

// The frame step of both runs; the short form plays the same game time in half the frames.
const std::string kDt = hmtest::RunLength<std::string>("0.05", "0.1");

class FirstSession : public e2e::ScriptTest {
protected:
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        server.Get("/later", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", "Sun, 27 Dec 2026 07:00:00 GMT");
            res.set_content("ok", "text/plain");
        });
    }
    static std::string Script(const char* name) {
        std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "first-session" / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The numbers the `tree` lines of `node` show as text="N", in order.
    static std::vector<int> Numbers(const std::string& out, const std::string& node) {
        std::vector<int> found;
        std::regex line(node + R"re( active shown text="(\d+)")re");
        for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
            found.push_back(std::stoi((*it)[1]));
        return found;
    }
};

TEST_F(FirstSession, TheFirstSessionsValuesAreKeptAndAnHourAwayPaysTheIdleIncome) {
    std::string err;
    ::testing::internal::CaptureStdout();
    ASSERT_FALSE(Script("run1.script").empty()) << "first-session/run1.script is not found from " << __FILE__;
    int code = RunScript(Script("run1.script"), Url(), err, {"--dt", kDt});
    std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << err;
    // Every reward cell: seven job pays, then the chore's money and its item.
    std::vector<int> pay = Numbers(out, "textNum");
    std::vector<int> money = Numbers(out, "NumText");
    ASSERT_EQ(pay.size(), 9u) << out;
    ASSERT_EQ(money.size(), 5u) << out;  // after the free money, the jobs, the WC, the chore; diamonds
    int jobs = 0;
    for (int i = 0; i < 7; ++i) {
        const std::vector<int> pays = i < 5 ? std::vector<int>{22, 33, 44} : std::vector<int>{44, 66, 88};
        EXPECT_NE(std::find(pays.begin(), pays.end(), pay[i]), pays.end()) << "job " << i + 1 << " paid " << pay[i];
        jobs += pay[i];
    }
    EXPECT_EQ(pay[7], 200);
    EXPECT_EQ(pay[8], 5);
    EXPECT_EQ(money[0], 500 + pay[0]);
    EXPECT_EQ(money[1], 500 + jobs);
    EXPECT_EQ(money[2], 500 + jobs - 600);
    EXPECT_EQ(money[3], 500 + jobs - 600 + 200);
    EXPECT_EQ(money[4], 0);  // diamonds
    int left = money[3];

    code = RunCapturing(Script("run2.script"), Url() + "later", err, out, {"--dt", kDt});
    ASSERT_EQ(code, 0) << err << out;
    std::vector<int> again = Numbers(out, "NumText");
    ASSERT_GE(again.size(), 3u) << out;
    EXPECT_EQ(again[0], left) << out;
    EXPECT_EQ(again[1], left + 180) << out;
    std::smatch idle;
    ASSERT_TRUE(std::regex_search(out, idle, std::regex(R"re(itemNum active shown text="\+(\d+)")re"))) << out;
    EXPECT_EQ(again.back(), left + 180 + std::stoi(idle[1])) << out;
}

}  // namespace
