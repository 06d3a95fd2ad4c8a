#pragma once
// One parsed table: its rows in the order each distinct Id first appeared (which is also the row
// list that GetCfgList hands out), the Id index and the key index. ParseCfgTable turns a file's text into
// one, or reports the first bad cell.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/CfgSchema.h"

struct CfgTable {
    std::vector<std::unique_ptr<BaseCfg>> rows;             // one per distinct Id, first-appearance order
    std::unordered_map<int, size_t> byId;                   // Id -> index in rows
    std::unordered_map<std::string, const BaseCfg*> byKey;  // GetUniqueKey() -> row
};

// A repeated Id or key: the later row won, at the first row's position.
struct CfgRepeat {
    int line;          // 1-based line of the later row
    int firstLine;     // line where the Id or key first appeared
    std::string what;  // "Id 5" or "key 7-3"
};

// A row with more cells than its table has columns: the extra cells were ignored.
struct CfgExtraCells {
    int line;      // 1-based line
    int id;        // the row's Id
    size_t extra;  // cells after the last column
};

struct CfgParseResult {
    bool ok = true;
    int line = 0;  // on failure: 1-based line, cell index, column name and cell text
    int cell = 0;
    std::string column;
    std::string text;
    std::string why;
    std::vector<CfgRepeat> repeats;
    std::vector<CfgExtraCells> extras;

    // "Item.txt line 3, cell 2 (itemValue) \"x\": not a 32-bit integer" for a failure.
    std::string Describe(const CfgTableDef& def) const;
    // "Item.txt line 3 (Id 5): 2 cells after the last of its 17 columns, ignored"
    static std::string Describe(const CfgTableDef& def, const CfgExtraCells& extra);
};

// Splits into lines at LF (a UTF-8 byte-order mark at the start and one trailing CR per line are
// removed; empty lines are no rows) and parses every row. Repeats and extra cells are recorded, not
// errors.
CfgParseResult ParseCfgTable(const CfgTableDef& def, std::string_view text, CfgTable& out);
