#pragma once
// Loads every table the game knows from a folder of generated tables, with test texts laid over some
// of them (file name to its text). The shipped folder fails on a missing file; a small fixture folder
// may leave tables out, which then load empty.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/CfgFile.h"
#include "config/CfgManager.h"

namespace hmtest {

enum class MissingTable { Fails, Empty };

inline ::testing::AssertionResult LoadTablesOver(const std::filesystem::path& dir,
                                                 const std::map<std::string, std::string>& over,
                                                 MissingTable missing = MissingTable::Fails) {
    std::vector<std::string> errors;
    bool ok = CfgManager::LoadFromTexts(
        [&](const CfgTableDef& def) -> std::optional<std::string> {
            auto it = over.find(def.file);
            if (it != over.end()) return it->second;
            std::optional<std::string> text = CfgFile::Read(dir / def.file);
            return missing == MissingTable::Empty ? text.value_or("") : text;
        },
        &errors);
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (errors.empty() ? "" : errors[0]);
}

// The shipped tables with `over` laid over them.
inline ::testing::AssertionResult LoadShippedOver(const std::map<std::string, std::string>& over) {
    return LoadTablesOver(std::filesystem::path(HM_ASSETS_DIR) / "Cfg" / "Auto", over);
}

}  // namespace hmtest
