#pragma once
// The run-time description of every table (name, file, columns with their kinds, two-part key),
// expanded from CfgTables.def. The loader makes rows through it; the linter reads columns from it.

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "config/CfgRows.h"

enum class CfgColumnKind { Int, Float, String, IntList, FloatList, StringList };

// A read-only view of one field of a row, by kind.
using CfgFieldRef = std::variant<const int*, const float*, const std::string*, const std::vector<int>*,
                                 const std::vector<float>*, const std::vector<std::string>*>;

struct CfgColumnDef {
    std::string name;
    CfgColumnKind kind;
    CfgFieldRef (*get)(const BaseCfg& row);  // the field of a row of this table
};

struct CfgTableDef {
    CfgTableId id;
    std::string name;                   // row type name, e.g. "ItemCfg"
    std::string file;                   // e.g. "Item.txt"
    std::vector<CfgColumnDef> columns;  // after the Id, in file order
    std::string keyFirst, keySecond;    // empty for tables without two-part key
    std::unique_ptr<BaseCfg> (*make)(CfgRowReader& args);

    bool HasKey() const { return !keyFirst.empty(); }
    // Column index (0 = Id, 1 = first column) of a column name, or -1.
    int CellOf(std::string_view column) const;
};

namespace CfgSchema {
const std::vector<CfgTableDef>& Tables();  // all fifty, in list order
const CfgTableDef& Table(CfgTableId id);
const CfgTableDef* FindByName(std::string_view name);  // by row type name or file name
}  // namespace CfgSchema
