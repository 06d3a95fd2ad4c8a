// Typed lookups, language and condition texts, numbered constants and the text formatter.
#include "CfgTestSupport.h"

#include "config/TextFormat.h"

namespace {

using engine::LogCapture;

TEST_F(CfgTest, LookupsByIdAndKeyNeverThrowAndLogOnlyWhenAsked) {
    LoadFixture();
    {
        // Each capture has its own block, so the line counts start from nothing and cover only the
        // lookups inside.
        LogCapture log;
        EXPECT_EQ(CfgManager::GetCfg<ItemCfg>(999, false), nullptr);
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(CfgManager::GetCfg<ItemCfg>(999, true), nullptr);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("ItemCfg can not find by id : 999"));
    }
    const DropCfg* byPair = CfgManager::GetCfgByUniqueKey<DropCfg>(7, 3);
    ASSERT_NE(byPair, nullptr);
    EXPECT_EQ(byPair->Id, 2);
    // All three forms must lead to the same row object, not to an equal copy. Numbers and texts
    // both end up as the key "7-3".
    EXPECT_EQ(CfgManager::GetCfgByUniqueKey<DropCfg>(std::vector<int>{7, 3}), byPair);
    EXPECT_EQ(CfgManager::GetCfgByUniqueKey<DropCfg>(std::vector<std::string>{"7", "3"}), byPair);
    {
        LogCapture log;
        // The pair is logged as the joined key, so 7 and 4 appear as "7-4".
        EXPECT_EQ(CfgManager::GetCfgByUniqueKey<DropCfg>(7, 4, true), nullptr);
        EXPECT_TRUE(log.Contains("DropCfg can not find by id : 7-4"));
    }
    // A table without two-part key answers only the key "", with its last row.
    EXPECT_EQ(CfgManager::DoGetCfgByUniqueKey<ItemCfg>("", false)->Id, 107);

    auto obj = CfgManager::GetCfgObj<ItemCfg>();
    EXPECT_EQ(obj.size(), 3u);
    EXPECT_EQ(obj.Find(2)->name, 1003);
    EXPECT_EQ((*obj.begin())->Id, 1);  // table order
}

TEST_F(CfgTest, LookupsOfATableThatIsNotLoaded) {
    // No fixture is loaded in this test. Each lookup then answers with its neutral value: a null
    // pointer, an empty list, an empty text or no value. The log message carries no Id, which
    // tells a missing table from a missing row.
    LogCapture log;
    EXPECT_EQ(CfgManager::GetCfg<ItemCfg>(1, true), nullptr);
    EXPECT_TRUE(log.Contains("ItemCfg can not find!"));
    EXPECT_TRUE(CfgManager::GetCfgList<ItemCfg>().empty());
    EXPECT_TRUE(CfgManager::GetCfgObj<ItemCfg>().empty());
    EXPECT_EQ(CfgManager::GetLanguageByLimitId(1), "");
    EXPECT_FALSE(CfgManager::GetDisorderlyValue(DisorderlyType::MoodTime, 0).has_value());
}

TEST_F(CfgTest, LanguageTextsAndNames) {
    LoadFixture();
    EXPECT_EQ(CfgManager::GetLanguage(1001), "金币");
    EXPECT_EQ(CfgManager::GetRoleAttLanguage(7), "心情值");  // text 100000 + AttType
    EXPECT_EQ(CfgManager::GetRoleName(1), "阿木");
    LogCapture log;
    EXPECT_EQ(CfgManager::GetLanguage(424242, true), "");
    // One missing text writes two log lines, and the next check looks for one of them by its
    // words.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("can not find LanguageCfg by id = 424242"));
    EXPECT_EQ(CfgManager::GetRoleName(77), "");  // a role without row has no name
    // Clearing drops what the lookups above have logged, so the check below sees only the silent
    // call.
    log.Clear();
    EXPECT_EQ(CfgManager::GetLanguage(424242, false), "");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(CfgGrade, GradeLetters) {
    // Grades outside 0 to 2 take the nearest letter: -1 gives B like 0, and 3 gives S like 2.
    const std::pair<int, const char*> cases[] = {{-1, "B"}, {0, "B"}, {1, "A"}, {2, "S"}, {3, "S"}};
    for (auto [grade, letter] : cases) EXPECT_EQ(CfgManager::GetGameGrade(grade), letter) << grade;
}

TEST_F(CfgTest, OneConditionTextPerLimitType) {
    LoadFixture();
    struct Case {
        int limitId;
        const char* text;
    };
    // No feature source is set here, so the texts show the defaults: limit 8 reads 0 of 5 and
    // limit 9 reads level 1.
    const Case cases[] = {
        {1, "工作能力达到50"},
        {2, "一楼建设进度达到30%"},
        {3, "书桌升到2级"},
        {4, "解锁卧室"},
        {5, "开放二楼"},
        {6, ""},
        {7, ""},
        {8, "完成主线任务（0/5）"},
        {9, "发传单达到3级（当前1级）"},
        {10, "解锁工作：发传单"},
        {11, "为秘书观看3次视频"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto texts = CfgManager::GetLanguagesByLimitId(c.limitId);
        // This has to stop the test on a wrong size, because the next line reads texts[0].
        ASSERT_EQ(texts.size(), 1u) << c.limitId;
        EXPECT_EQ(texts[0], c.text) << c.limitId;
        // These two limits have a type without a text. They still give one entry, an empty one, so
        // the list keeps one text per condition, and the log names the type.
        if (c.limitId == 6 || c.limitId == 7) {
            EXPECT_TRUE(log.Contains("未处理的数据限制 LimitType:"));
        }
    }
}

TEST_F(CfgTest, ConditionTextsTakeFeatureValuesOnceSet) {
    LoadFixture();
    // The source is called with the chapter of the condition. The expected 3 of 5 comes from
    // chapter 1 plus 2.
    CfgManager::SetMainChapterFinishSource([](int chapter) { return chapter + 2; });
    CfgManager::SetWorkLevelSource([](int) { return 2; });
    EXPECT_EQ(CfgManager::GetLanguageByLimitId(8), "完成主线任务（3/5）");
    EXPECT_EQ(CfgManager::GetLanguageByLimitId(9), "发传单达到3级（当前2级）");
    EXPECT_EQ(CfgManager::GetLanguageByLimitId(11), "为秘书观看3次视频");  // unset source keeps its default
    CfgManager::SetWorkLevelSource(nullptr);  // one source set alone leaves the others as they were
    EXPECT_EQ(CfgManager::GetLanguageByLimitId(8), "完成主线任务（3/5）");
    EXPECT_EQ(CfgManager::GetLanguageByLimitId(9), "发传单达到3级（当前1级）");
    // The sources are set on CfgManager itself and not on the test object, so the test takes back
    // what it has set.
    CfgManager::SetMainChapterFinishSource(nullptr);
}

TEST_F(CfgTest, JoinedConditionTextsHaveNoTrailingBreak) {
    LoadFixture();
    // The list keeps the empty text, so its positions still match the conditions. The joined form
    // leaves it out together with its line break.
    EXPECT_EQ(CfgManager::GetLanguagesByLimitId(12), (std::vector<std::string>{"工作能力达到50", ""}));
    EXPECT_EQ(CfgManager::GetLanguageByLimitId(12), "工作能力达到50");
    EXPECT_EQ(CfgManager::GetLanguageByLimitId(13), "一楼建设进度达到30%\n解锁卧室");
    EXPECT_EQ(CfgManager::GetLanguageByLimitId(14), "工作能力达到50");
    LogCapture log;
    // An unknown limit gives a list without entries, unlike a known condition that merely has no
    // text, which gives one empty entry.
    EXPECT_TRUE(CfgManager::GetLanguagesByLimitId(999).empty());
    EXPECT_EQ(CfgManager::GetLanguageByLimitId(999), "");
    EXPECT_TRUE(log.Contains("LimitCfg can not find by id : 999"));
}

TEST_F(CfgTest, ConditionWithShortValueListsGivesEmptyText) {
    // The row names two condition types, 1 and 5, but its value lists have one entry each.
    // Condition 0 finds its values 1 and 50; condition 1 would read past the end, so it gives an
    // empty text and a log line instead. Conditions are counted from 0 in that message.
    LoadFixture({{"Limit.txt", "1^1|5^1^50^2001^0^0^0^0^0^0^0\n"}});
    LogCapture log;
    EXPECT_EQ(CfgManager::GetLanguagesByLimitId(1), (std::vector<std::string>{"工作能力达到50", ""}));
    EXPECT_TRUE(log.Contains("LimitCfg 1 has no values for condition 1"));
}

TEST_F(CfgTest, CheckedConstants) {
    // Row 1 has four values, row 2 has one and row 3 is absent, which covers a good index, a short
    // list and a missing row. Indexes count from 0, so [3] of row 1 is 600.
    LoadFixture({{"Disorderly.txt", "1^60|60|30|600\n2^180\n"}});
    EXPECT_EQ(CfgManager::GetDisorderlyValue(DisorderlyType::WorkAcceleration, 3), 600);
    EXPECT_EQ(CfgManager::GetDisorderlyValue(DisorderlyType::MoodTime, 0), 180);
    LogCapture log;
    // The answer is an empty optional and not 0, so a caller can tell a missing constant from a
    // stored zero.
    EXPECT_FALSE(CfgManager::GetDisorderlyValue(DisorderlyType::MoodTime, 1).has_value());  // short list
    EXPECT_TRUE(log.Contains("DisorderlyCfg 2 has no value [1]"));
    EXPECT_FALSE(CfgManager::GetDisorderlyValue(DisorderlyType::SpiritTime, 0).has_value());  // no row
    EXPECT_TRUE(log.Contains("DisorderlyCfg can not find by id : 3"));
}

TEST(CfgTextFormat, PlaceholdersAndBadFormatsNeverThrow) {
    const std::vector<std::string> args = {"甲", "乙", "丙"};
    // Doubled braces stand for single ones. A width or format part after the index is read but has
    // no effect, so {0,5} is filled without padding. Whatever cannot be filled stays as written:
    // an index with no argument, a negative one, one too large for an int, or a brace without its
    // partner.
    const std::pair<const char*, const char*> cases[] = {
        {"{0}和{1}与{2}", "甲和乙与丙"},
        {"{1}{1}", "乙乙"},
        {"{{0}}", "{0}"},
        {"{0,5}/{1:D2}", "甲/乙"},
        {"{3}", "{3}"},
        {"{", "{"},
        {"}", "}"},
        {"{x}", "{x}"},
        {"{0", "{0"},
        {"{-1}", "{-1}"},
        {"{99999999999}", "{99999999999}"},
        {"无占位", "无占位"},
        {"", ""},
    };
    for (auto [format, expected] : cases) EXPECT_EQ(TextFormat::Format(format, args), expected) << format;
    // A placeholder that cannot be filled does not spoil the others: {0} is replaced although {1}
    // has no argument.
    EXPECT_EQ(TextFormat::Format("{0}-{1}", {"a"}), "a-{1}");
}

}  // namespace
