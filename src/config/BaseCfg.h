#pragma once
// Base of every content-table row: the integer Id from cell 0 and the row's key text.

#include <string>

struct BaseCfg {
    int Id = 0;

    virtual ~BaseCfg() = default;
    // The two-part key ("first-second") of the twelve row types that have one; "" for the others.
    virtual std::string GetUniqueKey() const { return ""; }
};
