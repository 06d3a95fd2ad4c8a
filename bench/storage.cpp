// Cost of one key-value store write: a 100 KB value (about a late-game save record) as one
// transaction, WAL with a full sync, in a database under the temp folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/KeyValueStore.h"

namespace {

void BM_SetString100KB(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("hm-bench-kv-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    auto store = engine::KeyValueStore::Open((dir / "prefs.db").string());
    if (!store) {
        state.SkipWithError("cannot open store");
        return;
    }
    std::string value(static_cast<size_t>(state.range(0)), 'v');
    int i = 0;
    for (auto _ : state) {
        value[static_cast<size_t>(i) % value.size()] = static_cast<char>('a' + i % 26);
        ++i;
        if (!store->SetString("userDataKey", value)) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SetString100KB)->Arg(100 * 1024)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
