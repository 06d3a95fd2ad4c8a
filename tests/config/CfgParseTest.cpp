// Cells, rows and tables of the table text format.
#include <gtest/gtest.h>

#include <clocale>
#include <set>

#include "config/CfgRowReader.h"
#include "config/CfgSchema.h"
#include "config/CfgTable.h"

namespace {

TEST(CfgCell, IntCells) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Blanks, tabs and a carriage return around the number are dropped, and one sign is allowed.
    // Everything else must be decimal digits within 32 bits. The lowest value is written as a
    // subtraction, because 2147483648 alone does not fit an int.
    const Case cases[] = {
        {"12", true, 12},
        {" 12", true, 12},
        {"7\r", true, 7},
        {"-3", true, -3},
        {"+4", true, 4},
        {"\t5 ", true, 5},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"", false, 0},
        {"  ", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"1,000", false, 0},
        {"2147483648", false, 0},
        {"12a", false, 0},
        {"+-1", false, 0},
        {"--1", false, 0},
        {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        // The start value -99 appears in no case, so a parse that reports success without storing
        // a number is noticed.
        int v = -99;
        EXPECT_EQ(CfgCell::ParseInt(c.text, v), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(CfgCell, FloatCellsIgnoreTheMachineLocale) {
    // A locale with a decimal comma must not change how tables read (skipped where none is installed).
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The text is copied at once, because a later setlocale call may overwrite the storage that
    // the returned pointer refers to.
    std::string saved = old ? old : "C";
    // Where the locale is not installed, setlocale returns null and changes nothing. The cases
    // then still run, under the locale in force.
    bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // "1,5" must fail even where the comma is the decimal sign. The words nan and inf are refused
    // too, although the C library's own float parser accepts them.
    const Case cases[] = {
        {"1.5", true, 1.5f},   {" 2.25\r", true, 2.25f}, {"-0.5", true, -0.5f}, {"3", true, 3.0f},
        {"1e2", true, 100.0f}, {".5", true, 0.5f},       {"1,5", false, 0},     {"", false, 0},
        {"nan", false, 0},     {"inf", false, 0},        {"1.5x", false, 0},
    };
    for (const Case& c : cases) {
        float v = -99;
        EXPECT_EQ(CfgCell::ParseFloat(c.text, v), c.ok) << '"' << c.text << '"' << (comma ? " (de_DE)" : "");
        if (c.ok) {
            EXPECT_FLOAT_EQ(v, c.value) << c.text;
        }
    }
    // The locale belongs to the whole process and would otherwise reach later tests. The loop uses
    // only EXPECT checks, which do not leave the function, so a failed case does not skip this
    // line.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Reads the columns of one row of `table`, or the failure.
CfgParseResult ParseOne(const char* table, const std::string& text, CfgTable& out) {
    // The name is looked up without a null check, so it must be a table of the schema.
    return ParseCfgTable(*CfgSchema::FindByName(table), text, out);
}

TEST(CfgRow, ListCells) {
    CfgTable t;
    // LimitCfg: limitType int list, limitIcon string list (cell 5), linkType1 string (cell 7).
    ASSERT_TRUE(ParseOne("LimitCfg", "1^3^3|4^7^0^^0^a b^0^0^x||y^5\r\n", t).ok);
    // The cast is valid because the table was parsed with the LimitCfg definition. The reference
    // points into t and must not outlive it.
    const auto& row = static_cast<const LimitCfg&>(*t.rows[0]);
    EXPECT_EQ(row.limitType, std::vector<int>{3});
    EXPECT_EQ(row.limitValue1, (std::vector<int>{3, 4}));
    EXPECT_EQ(row.limitIcon, std::vector<std::string>{""});  // an empty string list is [""]
    EXPECT_EQ(row.linkType1, "a b");                         // strings are kept untrimmed
    EXPECT_EQ(row.linkType2, "x||y");
    EXPECT_EQ(row.linkValue2, std::vector<int>{5});  // the trailing CR is gone

    CfgTable strList;
    // In a string list "a||b" has three parts, the middle one empty. In an integer list the same
    // double bar is an error, as the loop below shows.
    ASSERT_TRUE(ParseOne("EliminateCfg", "3^3^60^a||b^3^10\n", strList).ok);
    EXPECT_EQ(static_cast<const EliminateCfg&>(*strList.rows[0]).Icon,
              (std::vector<std::string>{"a", "", "b"}));

    // The three bad forms are an empty cell, a bar with nothing after it and a double bar. An
    // integer list has no way to write an empty list.
    for (const char* bad :
         {"1^^1^1^0^0^0^0^0^0^0^0", "1^3|^1^1^0^0^0^0^0^0^0^0", "1^3||4^1^1^0^0^0^0^0^0^0^0"}) {
        CfgTable t2;
        EXPECT_FALSE(ParseOne("LimitCfg", bad, t2).ok) << bad;  // empty int-list cell or part fails
    }
}

TEST(CfgRow, FailureNamesLineCellColumnAndText) {
    const CfgTableDef& def = *CfgSchema::FindByName("ItemCfg");
    CfgTable t;
    // The first row is good and the second has "x9" in cell 4, counting from 0. The good row must
    // be dropped as well.
    std::string text = "1^1^1^0^0^i^1^0^1^2^0^0^0^0^0^0^0\n2^1^2^0^x9^i^0^1^1^2^0^0^0^0^0^0^0\n";
    CfgParseResult r = ParseCfgTable(def, text, t);
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.Describe(def), "Item.txt line 2, cell 4 (itemRank) \"x9\": not a 32-bit integer");
    EXPECT_TRUE(t.rows.empty());  // nothing of a failing table is stored

    // A huge bad cell is quoted by its first 200 characters (whole characters) and its length.
    std::string huge = std::string(199, '9') + "金" + std::string(5'000'000, 'x');
    // The cell has 199 digits, one three-byte character and 5,000,000 letters: 5,000,200
    // characters, but 5,000,202 bytes. Both the cut and the reported length count characters, so
    // the cut at 200 keeps the three-byte one whole.
    CfgParseResult big = ParseCfgTable(def, "1^1^1^0^" + huge + "^i^1^0^1^2^0^0^0^0^0^0^0\n", t);
    ASSERT_FALSE(big.ok);
    EXPECT_EQ(big.text, std::string(199, '9') + "金... (5000200 characters)");
    // The message must stay short, however large the cell is.
    EXPECT_LT(big.Describe(def).size(), 400u);

    // The row has 16 cells, numbered 0 to 15, for 17 columns. The failure names the first missing
    // one, cell 16.
    CfgParseResult shortRow = ParseCfgTable(def, "1^1^1^0^0^i^1^0^1^2^0^0^0^0^0^0\n", t);
    ASSERT_FALSE(shortRow.ok);
    EXPECT_EQ(shortRow.cell, 16);
    EXPECT_EQ(shortRow.column, "AdvertiseNum");

    // A leading separator makes cell 0 empty, and an empty Id fails like any other empty integer.
    CfgParseResult emptyId = ParseCfgTable(def, "^1^1^0^0^i^1^0^1^2^0^0^0^0^0^0^0\n", t);
    ASSERT_FALSE(emptyId.ok);
    EXPECT_EQ(emptyId.column, "Id");
}

TEST(CfgCell, DateCellsHaveOneForm) {
    // The expected seconds are those of UTC, so the result must not depend on the time zone of the
    // machine.
    EXPECT_EQ(CfgCell::ParseDate("2026-01-01 00:00:00"), 1767225600);
    EXPECT_EQ(CfgCell::ParseDate("2024-02-29 23:59:59"), 1709251199);
    // Dates are not trimmed, unlike numbers, so a leading blank or a carriage return fails. Fields
    // need their full width and must exist in the calendar: 2026 has no 29 February, and hour 24
    // is refused.
    for (const char* bad : {"2026/01/01 00:00:00", "2026-1-01 00:00:00", "2026-01-01", "2026-01-01T00:00:00",
                            "2026-02-29 00:00:00", "2026-13-01 00:00:00", "2026-01-01 24:00:00",
                            " 2026-01-01 00:00:00", "2026-01-01 00:00:00\r", ""}) {
        EXPECT_FALSE(CfgCell::ParseDate(bad)) << bad;
    }
}

TEST(CfgTableParse, EmptyFilesAndLineEnds) {
    // Blank lines are skipped rather than read as rows with an empty Id, and a file holding only
    // the byte-order mark counts as empty.
    for (const char* text : {"", "\n\n", "\r\n", "\xEF\xBB\xBF"}) {
        CfgTable t;
        EXPECT_TRUE(ParseOne("ShopCfg", text, t).ok);
        EXPECT_TRUE(t.rows.empty());
    }
    CfgTable t;
    // The byte-order mark is a literal of its own. Written together with the "1", the digit would
    // be read as part of the last hexadecimal escape.
    ASSERT_TRUE(ParseOne("ShopCfg",
                         "\xEF\xBB\xBF"
                         "1^0^5^6\r\n2^0^7^8^extra^cells\r\n",
                         t)
                    .ok);
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0]->Id, 1);  // the byte-order mark does not spoil the first Id
    EXPECT_EQ(static_cast<const ShopCfg&>(*t.rows[1]).Pool, 8);
    // The same text is parsed once more to get the result object, which the assertion above used
    // only for its ok flag.
    CfgParseResult extra = ParseOne("ShopCfg", "1^0^5^6\r\n2^0^7^8^extra^cells\r\n", t);
    ASSERT_EQ(extra.extras.size(), 1u) << "extra cells load, and are reported";
    EXPECT_EQ(CfgParseResult::Describe(*CfgSchema::FindByName("ShopCfg"), extra.extras[0]),
              "Shop.txt line 2 (Id 2): 2 cell(s) after the last of its 4 columns, ignored");

    CfgTable names;
    // The last column is a string, and strings are not trimmed. The carriage return must therefore
    // go with the line end, or the text would be "en\r".
    ASSERT_TRUE(ParseOne("LanguageCfg", "1^1^abc^en\r\n", names).ok);
    EXPECT_EQ(static_cast<const LanguageCfg&>(*names.rows[0]).en, "en");  // one CR per line removed
}

TEST(CfgTableParse, RepeatedIdKeepsLaterRowAtFirstPosition) {
    CfgTable t;
    CfgParseResult r = ParseOne("ShopCfg", "5^0^1^10\n6^0^2^20\n5^0^3^30\n", t);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0]->Id, 5);
    EXPECT_EQ(static_cast<const ShopCfg&>(*t.rows[0]).Pool, 30);
    EXPECT_EQ(t.rows[1]->Id, 6);
    ASSERT_EQ(r.repeats.size(), 1u);
    EXPECT_EQ(r.repeats[0].line, 3);
    EXPECT_EQ(r.repeats[0].firstLine, 1);
    // Without two-part key every row shares the key "", which holds the file's last row.
    EXPECT_EQ(t.byKey.size(), 1u);
    EXPECT_EQ(static_cast<const ShopCfg*>(t.byKey.at(""))->Pool, 30);
}

TEST(CfgTableParse, RepeatedKeyIsReportedAndLaterRowWins) {
    CfgTable t;
    CfgParseResult r = ParseOne("DropCfg", "1^7^3^1^1^10^1^0\n2^7^3^1^1^20^1^0\n", t);
    ASSERT_TRUE(r.ok);
    // The Ids differ, so both rows stay in the table. Only the entry for the key "7-3" moves on to
    // the later row.
    EXPECT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.byKey.at("7-3")->Id, 2);
    ASSERT_EQ(r.repeats.size(), 1u);
    EXPECT_EQ(r.repeats[0].what, "key 7-3");
}

// One row of a table with 7 and 3 in its two key columns and neutral values elsewhere.
std::string RowWithKey(const CfgTableDef& def) {
    // The Id comes first and is written here, because def.columns lists only the columns after it.
    std::string line = "1";
    for (const CfgColumnDef& c : def.columns) {
        // "0" is valid for the number columns and lists, while "s" serves for texts. The key
        // columns are overwritten afterwards, so this value must be set first.
        std::string v = c.kind == CfgColumnKind::String || c.kind == CfgColumnKind::StringList ? "s" : "0";
        if (c.name == def.keyFirst) v = "7";
        if (c.name == def.keySecond) v = "3";
        line += "^" + v;
    }
    return line;
}

TEST(CfgRowKeys, TwelveTablesHaveTwoPartKeys) {
    const std::set<std::string> keyed = {
        "AchievementTaskCfg",  "AttCfg",  "BuildExteriorCfg",        "ConsumeCfg",
        "DecorationCfg",       "DropCfg", "RandomEventsDialogueCfg", "RandomEventsOptionsCfg",
        "SenceInteractionCfg", "SignCfg", "TravelRandomCfg",         "WorkLevelCfg"};
    // Fails when a table is added to or taken from the schema, so that the set of keyed tables
    // above is looked at again.
    ASSERT_EQ(CfgSchema::Tables().size(), 50u);
    for (const CfgTableDef& def : CfgSchema::Tables()) {
        CfgTable t;
        ASSERT_TRUE(ParseCfgTable(def, RowWithKey(def), t).ok) << def.name;
        // Compares every table both ways: a listed table must build "7-3" from its two columns,
        // and an unlisted one must give the empty key.
        EXPECT_EQ(t.rows[0]->GetUniqueKey(), keyed.count(def.name) ? "7-3" : "") << def.name;
        EXPECT_EQ(def.HasKey(), keyed.count(def.name) == 1) << def.name;
    }
}

}  // namespace

namespace {

// Arbitrary bytes never crash the parser: every table either parses or reports one bad cell.
TEST(CfgTableParse, ArbitraryTextNeverCrashes) {
    // The seed is fixed, so each run tries the same texts and a failure can be repeated. The
    // generator relies on unsigned arithmetic, which wraps around by definition.
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    // Digits, separators and blanks are favoured so that some texts get past the first cell. The
    // last literal is split off because "a" and "b" are hexadecimal digits and would join the
    // escape before them.
    const char alphabet[] = "0123456789^|-+. \t\r\n\xEF\xBB\xBF" "ab{}";
    for (const CfgTableDef& def : CfgSchema::Tables()) {
        for (int round = 0; round < 20; ++round) {
            std::string text;
            // Lengths run from 0 to 199, so empty texts are possible. With 20 rounds for each of
            // the 50 tables, 1000 texts are tried.
            size_t len = next() % 200;
            // The size counts the closing zero of the literal, so one is taken off to keep that
            // byte out of the texts.
            for (size_t i = 0; i < len; ++i) text += alphabet[next() % (sizeof(alphabet) - 1)];
            CfgTable t;
            CfgParseResult r = ParseCfgTable(def, text, t);
            if (!r.ok) {
                // Either outcome is accepted. A failure must still name a real line, counted from
                // 1, and must be able to describe itself.
                EXPECT_GE(r.line, 1);
                EXPECT_FALSE(r.Describe(def).empty());
            }
        }
    }
}

}  // namespace
