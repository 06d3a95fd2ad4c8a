// Row parsers of the fifty tables, expanded from CfgTables.def: cell 0 is the Id, then one cell per
// column in list order; cells after the last column are ignored.
#include "config/CfgRows.h"

#define CFG_TABLE(T, F)        \
    T::T(CfgRowReader& args) { \
        Id = args.Id();
#define CFG_END(T) }
#define CFG_INT(n) args.Read(n, #n);
#define CFG_FLOAT(n) args.Read(n, #n);
#define CFG_STR(n) args.Read(n, #n);
#define CFG_INTS(n) args.Read(n, #n);
#define CFG_FLOATS(n) args.Read(n, #n);
#define CFG_STRS(n) args.Read(n, #n);
#define CFG_KEY(a, b)
#include "config/CfgTables.def"
