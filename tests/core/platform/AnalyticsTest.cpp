// The JSON of every analytics event, and the desktop sink.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/platform/AnalyticsEvents.h"
#include "support/BootFixture.h"
#include "support/TempDir.h"

namespace {

class AnalyticsTest : public BootTest {};

// The JSON is compared as text and not as parsed values, so key order and the difference between a
// number and a string count. A changed order would still be equal JSON but fails here.
TEST_F(AnalyticsTest, EveryEventHasItsKeysOrderAndTypes) {
    using E = AnalyticsEvents;
    struct Case {
        AnalyticsEvent event;
        const char* name;
        const char* text;
    };
    // The trailing spaces in values such as "通用 " and "2000 " are part of the expected payload;
    // trimming them breaks the match. Types differ between events too: growth_deepevent is the
    // number 1 for Guide and the string "1" for KuaiShou, and JobLinkClick shares ButtonClick's
    // event name but sends 0 as a number.
    const Case cases[] = {
        {E::Login(), "pelago_game_login", R"({"logintype":"Android登录"})"},
        {E::Logout(125), "pelago_game_logout", R"({"onlinetime":125})"},
        {E::GameInit(1, "进入loading页", 0), "pelago_game_init",
         R"({"initid":1,"initname":"进入loading页","initresult":0})"},
        {E::Guide(101, "开始"), "pelago_game_guide",
         R"({"guideid":101,"guidedesc":"开始","growth_deepevent":1})"},
        {E::ButtonShow("打工奖励"), "pelago_game_button_show",
         R"({"ad_type":"激励视频","ad_position":"打工奖励","ad_position_type":"通用 ","rit_id":"打工奖励"})"},
        {E::ButtonClick("建筑加速"), "pelago_game_button_click",
         R"({"ad_type":"激励视频","ad_position":"建筑加速","ad_position_type":"通用 ","rit_id":"建筑加速"})"},
        {E::JobLinkClick("外卖员"), "pelago_game_button_click",
         R"({"ad_type":"打工限制跳转","ad_position":0,"ad_position_type":"外卖员","rit_id":0})"},
        {E::Request("签到奖励"), "pelago_game_request",
         R"({"ad_type":"激励视频","rit_id":"签到奖励","result":"成功"})"},
        {E::Send("签到奖励", true), "pelago_game_send",
         R"({"ad_type":"激励视频","rit_id":"签到奖励","ad_code":"2000 ","result":"成功"})"},
        {E::Send("", false), "pelago_game_send",
         R"({"ad_type":"激励视频","rit_id":"","ad_code":"1000 ","result":"失败"})"},
        {E::Show("回忆奖励", "20"), "pelago_game_show",
         R"({"ad_type":"激励视频","ad_position":"回忆奖励","ad_position_type":"通用 ","rit_id":"回忆奖励","rit_scene":"0","rit_scene_describe":"20"})"},
        {E::ShowEnd("回忆奖励", false), "pelago_game_show_end",
         R"({"ad_type":"激励视频","ad_position":"回忆奖励","ad_position_type":"通用 ","rit_id":"回忆奖励","result":"失败"})"},
        {E::MiniEnd("电梯", "等级：S"), "pelago_game_mini_end", R"({"mini_name":"电梯","result":"等级：S"})"},
        {E::KuaiShou("解锁厕所"), "pelago_game_kuaishou", R"({"params":"解锁厕所","growth_deepevent":"1"})"},
        {E::TurnTableShow("抽奖界面"), "pelago_game_turntable_show", R"({"turntable_type":"抽奖界面"})"},
        {E::TurnTableReward("任务奖励", 30001), "pelago_game_turntable_reward",
         R"({"turntable_type":"任务奖励","reward_type_condition":30001})"},
        {E::HideReward("住所阿朵彩蛋"), "pelago_game_hide_reward", R"({"hide_name":"住所阿朵彩蛋"})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.event.name, c.name);
        EXPECT_EQ(c.event.Text(), c.text) << c.name;
    }
}

TEST_F(AnalyticsTest, TextsFromContentAreEscaped) {
    // The first text holds a quote, a backslash and a newline, which must be escaped. The second
    // is a byte that is not valid UTF-8; it becomes the replacement character, where nlohmann's
    // default strict dump would throw.
    auto e = AnalyticsEvents::MiniEnd("a\"b\\c\n", "\xff");
    EXPECT_EQ(e.Text(), R"({"mini_name":"a\"b\\c\n","result":"�"})");
    EXPECT_TRUE(nlohmann::json::accept(e.Text()));
}

TEST_F(AnalyticsTest, DesktopReportsGoToTheLogInDebugAndToTheFileWhenAsked) {
    hmtest::TempDir tmp("analytics");
    const std::filesystem::path& dir = tmp.path();
    Platform::Init(nullptr);

    {  // neither debug nor file: nothing
        engine::LogCapture log;
        Platform::ReportGameInit(1, "进入loading页", 0);
        EXPECT_FALSE(log.Contains("pelago_game_init"));
    }
    // Two separate switches: Debug sends reports to the log, the jsonLinesFile setting sends them
    // to a file in the given folder.
    GameConfig::instance.Debug = true;
    AnalyticsSink::Configure(nlohmann::json::parse(R"({"analytics": {"jsonLinesFile": true}})"), dir);
    engine::LogCapture log;
    Platform::ReportGameInit(2, "进入主界面场景", 0);
    // Called without an argument it reports its default text, which ends in a space, as the check
    // on the second line below shows.
    Platform::ReportKuaiShou();
    Platform::ReportGameGuide(101, "第一步");
    EXPECT_TRUE(log.Contains(R"(pelago_game_init {"initid":2,"initname":"进入主界面场景","initresult":0})"));
    EXPECT_TRUE(log.Contains("新手引导上报-------101----第一步"));

    // The file is read back right after the reports, so a line has to be on disk by the time its
    // report returns.
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    // One JSON object per line; parse throws on a cut or merged line, which fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // The report made before the file was switched on is not among them: nothing is held back and
    // written later.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "pelago_game_init");
    EXPECT_EQ(lines[0]["params"]["initid"], 2);
    EXPECT_EQ(lines[1]["params"]["params"], "解锁二层 ");
    EXPECT_EQ(lines[2]["event"], "pelago_game_guide");
}

TEST_F(AnalyticsTest, AnUnwritableFileIsReportedOnce) {
    // The folder does not exist, so opening the file fails. Two reports follow but one complaint
    // is logged, and the second event still reaches the log, so a failing file does not stop the
    // other output.
    AnalyticsSink::Configure(nlohmann::json::parse(R"({"analytics": {"jsonLinesFile": true}})"),
                             "/nonexistent/folder");
    engine::LogCapture log;
    Platform::Init(nullptr);
    Platform::ReportCaiDan("外卖打工彩蛋");
    Platform::ReportCaiDan("主播打工彩蛋");
    EXPECT_EQ(log.Count("analytics: cannot write"), 1u);
    EXPECT_TRUE(log.Contains(R"(Drusk--onEvent-----pelago_game_hide_reward ->{"hide_name":"主播打工彩蛋"})"));
}

}  // namespace
