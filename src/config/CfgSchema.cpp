#include "config/CfgSchema.h"

namespace {

std::vector<CfgTableDef> BuildTables() {
    std::vector<CfgTableDef> defs;
#define CFG_TABLE(T, F)                                                                     \
    {                                                                                       \
        CfgTableDef d{CfgTableId::T, #T, F ".txt", {}, {}, {},                              \
                      [](CfgRowReader& r) -> std::unique_ptr<BaseCfg> { return std::make_unique<T>(r); }};
#define CFG_END(T)              \
    defs.push_back(std::move(d)); \
    }
#define CFG_INT(n) d.columns.push_back({#n, CfgColumnKind::Int});
#define CFG_FLOAT(n) d.columns.push_back({#n, CfgColumnKind::Float});
#define CFG_STR(n) d.columns.push_back({#n, CfgColumnKind::String});
#define CFG_INTS(n) d.columns.push_back({#n, CfgColumnKind::IntList});
#define CFG_FLOATS(n) d.columns.push_back({#n, CfgColumnKind::FloatList});
#define CFG_STRS(n) d.columns.push_back({#n, CfgColumnKind::StringList});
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

const CfgTableDef& Table(CfgTableId id) { return Tables()[static_cast<size_t>(id)]; }

const CfgTableDef* FindByName(std::string_view name) {
    for (const CfgTableDef& d : Tables()) {
        if (d.name == name || d.file == name) return &d;
    }
    return nullptr;
}

}  // namespace CfgSchema
