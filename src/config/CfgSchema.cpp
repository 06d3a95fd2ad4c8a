/*
 * Expands CfgTables.def into one CfgTableDef per table, with its names, its columns and a function
 * that makes a row. Each column carries a getter returning a typed pointer to its field, so
 * callers can walk a row without knowing its class. The list is built on the first call of
 * Tables(), and the lookups return references or pointers into it.
 */
#include "config/CfgSchema.h"

namespace {

std::vector<CfgTableDef> BuildTables() {
    std::vector<CfgTableDef> defs;
#define CFG_TABLE(T, F)                                                                                \
    {                                                                                                  \
        CfgTableDef d{                                                                                 \
            CfgTableId::T, #T, F ".txt", {}, {}, {}, [](CfgRowReader& r) -> std::unique_ptr<BaseCfg> { \
                return std::make_unique<T>(r);                                                         \
            }};                                                                                        \
        using Row = T;
#define CFG_END(T)                \
    defs.push_back(std::move(d)); \
    }
#define CFG_INT(n) COLUMN(n, Int)
#define CFG_FLOAT(n) COLUMN(n, Float)
#define CFG_STR(n) COLUMN(n, String)
#define CFG_INTS(n) COLUMN(n, IntList)
#define CFG_FLOATS(n) COLUMN(n, FloatList)
#define CFG_STRS(n) COLUMN(n, StringList)
// The cast is unchecked, so get must only receive rows of this table's own type. The returned
// pointer aims into the row and is valid only while the row lives.
#define COLUMN(n, K)                           \
    d.columns.push_back({#n, CfgColumnKind::K, \
                         [](const BaseCfg& b) -> CfgFieldRef { return &static_cast<const Row&>(b).n; }});
#define CFG_KEY(a, b) \
    d.keyFirst = #a;  \
    d.keySecond = #b;
#include "config/CfgTables.def"
    return defs;
}

}  // namespace

int CfgTableDef::CellOf(std::string_view column) const {
    if (column == "Id") return 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name == column) return static_cast<int>(i) + 1;
    }
    return -1;
}

namespace CfgSchema {

const std::vector<CfgTableDef>& Tables() {
    static const std::vector<CfgTableDef> tables = BuildTables();
    return tables;
}

const CfgTableDef& Table(CfgTableId id) {
    // The enum and this vector expand from the same list in the same order, so the id is the
    // index; Count is not a valid id.
    return Tables()[static_cast<size_t>(id)];
}

const CfgTableDef* FindByName(std::string_view name) {
    for (const CfgTableDef& d : Tables()) {
        if (d.name == name || d.file == name) return &d;
    }
    return nullptr;
}

}  // namespace CfgSchema
