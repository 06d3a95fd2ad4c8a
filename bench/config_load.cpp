// Loading all fifty shipped tables: parsing every row and building the indexes, from texts already
// in memory (the file reads are outside the measured loop).
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <sstream>

#include "config/CfgManager.h"
#include "engine/core/Log.h"

namespace {

// Reads each table's file in binary mode, so the bytes are unchanged, and keys its text by
// def.file, the same key that BM_LoadAllTables passes to at(). A file that cannot be opened still
// gets an entry, with empty text, so the lookup finds its key.
std::map<std::string, std::string> ReadShipped() {
    std::map<std::string, std::string> texts;
    for (const CfgTableDef& def : CfgSchema::Tables()) {
        std::ifstream in(std::string(HM_ASSETS_DIR) + "/Cfg/Auto/" + def.file, std::ios::binary);
        std::ostringstream buf;
        buf << in.rdbuf();
        texts[def.file] = buf.str();
    }
    return texts;
}

void BM_LoadAllTables(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto texts = ReadShipped();
    size_t bytes = 0;
    for (const auto& [file, text] : texts) bytes += text.size();
    for (auto _ : state) {
        // Reset runs inside the timed loop, so its cost is part of each measured load.
        CfgManager::Reset();
        bool ok = CfgManager::LoadFromTexts(
            [&](const CfgTableDef& def) -> std::optional<std::string> { return texts.at(def.file); });
        if (!ok) state.SkipWithError("shipped content failed to load");
        benchmark::DoNotOptimize(CfgManager::Table(CfgTableId::ItemCfg));
    }
    // Each pass parses the whole set, so total bytes are iterations times the set's size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    size_t rows = 0;
    // Counted once after timing, from the tables the last pass left loaded.
    for (const CfgTableDef& def : CfgSchema::Tables()) rows += CfgManager::Table(def.id)->rows.size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
