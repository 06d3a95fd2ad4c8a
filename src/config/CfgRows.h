#pragma once
// The fifty content-table row classes (ItemCfg, DropCfg, ... DisorderlyCfg), expanded from the one
// declarative list in CfgTables.def. Each row class has one field per column, named and typed as
// listed there, a constructor that parses one row, its table's name and file, and, for the twelve
// tables with a two-part key, GetUniqueKey(). Rows are shared and read-only once loaded.

#include <string>
#include <string_view>
#include <vector>

#include "config/BaseCfg.h"
#include "config/CfgRowReader.h"

// Index of every table in the store, in list order.
enum class CfgTableId {
#define CFG_TABLE(T, F) T,
#define CFG_END(T)
#define CFG_INT(n)
#define CFG_FLOAT(n)
#define CFG_STR(n)
#define CFG_INTS(n)
#define CFG_FLOATS(n)
#define CFG_STRS(n)
#define CFG_KEY(a, b)
#include "config/CfgTables.def"
#undef CFG_TABLE
#undef CFG_END
    Count
};

inline constexpr int kCfgTableCount = static_cast<int>(CfgTableId::Count);

inline std::string CfgKeyPart(int v) {
    return std::to_string(v);
}
inline const std::string& CfgKeyPart(const std::string& v) {
    return v;
}

#define CFG_TABLE(T, F)                                     \
    struct T : BaseCfg {                                    \
        static constexpr std::string_view kName = #T;       \
        static constexpr std::string_view kFile = F ".txt"; \
        static constexpr CfgTableId kTable = CfgTableId::T; \
        T() = default;                                      \
        explicit T(CfgRowReader& args);
#define CFG_END(T) \
    }              \
    ;
#undef CFG_INT
#undef CFG_FLOAT
#undef CFG_STR
#undef CFG_INTS
#undef CFG_FLOATS
#undef CFG_STRS
#undef CFG_KEY
#define CFG_INT(n) int n = 0;
#define CFG_FLOAT(n) float n = 0;
#define CFG_STR(n) std::string n;
#define CFG_INTS(n) std::vector<int> n;
#define CFG_FLOATS(n) std::vector<float> n;
#define CFG_STRS(n) std::vector<std::string> n;
#define CFG_KEY(a, b)                               \
    std::string GetUniqueKey() const override {     \
        return CfgKeyPart(a) + "-" + CfgKeyPart(b); \
    }
#include "config/CfgTables.def"
#undef CFG_TABLE
#undef CFG_END
#undef CFG_INT
#undef CFG_FLOAT
#undef CFG_STR
#undef CFG_INTS
#undef CFG_FLOATS
#undef CFG_STRS
#undef CFG_KEY

