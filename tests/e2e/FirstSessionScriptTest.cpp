// A new player's first session played by the game from two script files (first-session/run1 and
// run2, one comment per step): the first job and its pay, the first promote course, the day's free
// money, then a second start on the same folder an hour later, where every value is still there
// and the partners' idle income of the hour away is collected from its window.
//
// Worked out from the shipped tables:
//   - the first job (WorkForm 1, level 1) pays 20, 30 or 40 by weight, raised 10% by the full
//     mood: 22, 33 or 44 coins;
//   - the first course raises the mood cap by 12 (…/112);
//   - the free money is 500, so the first run ends with 500 + pay coins and no diamonds;
//   - the partners' reward for an hour away is 120 coins (its window reads 01:00:0x and 120).
#include <fstream>
#include <regex>
#include <sstream>

#include "ScriptFixture.h"

namespace {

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
    int code = RunScript(Script("run1.script"), Url(), err, {"--dt", "0.05"});
    std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << err;
    std::vector<int> pay = Numbers(out, "textNum");
    std::vector<int> money = Numbers(out, "NumText");
    ASSERT_EQ(pay.size(), 1u) << out;
    ASSERT_EQ(money.size(), 2u) << out;  // money, diamonds
    EXPECT_TRUE(pay[0] == 22 || pay[0] == 33 || pay[0] == 44) << pay[0];
    EXPECT_EQ(money[0], 500 + pay[0]);
    EXPECT_EQ(money[1], 0);

    ::testing::internal::CaptureStdout();
    code = RunScript(Script("run2.script"), Url() + "later", err, {"--dt", "0.05"});
    out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << err << out;
    std::vector<int> again = Numbers(out, "NumText");
    ASSERT_EQ(again.size(), 2u) << out;
    EXPECT_EQ(again[0], 500 + pay[0]) << out;
    EXPECT_EQ(again[1], 500 + pay[0] + 120) << out;
}

}  // namespace
