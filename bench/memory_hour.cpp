// An hour of drawn play on the late-game save (LateGame.h), in game time, headless on the offscreen
// software renderer: the home page with the characters under way, drawn once a second, a window
// opened every half minute (task, setting, overview, role, sign in turn) and closed ten seconds
// later, and the work page shown for a minute every ten. Counted after the first minute (warm-up)
// and at the end: the process's resident memory, the bytes the allocator holds in use, the text
// cache and the kept stretches. `--benchmark_filter=Short` runs the five-minute form.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <unistd.h>

#include "LateGame.h"
#include "engine/loop/Loop.h"
#include "engine/render/Render.h"
#include "engine/ui/TextCache.h"
#include "ui/frame/ViewManager.h"

namespace {

using namespace lategame;

double ResidentMB() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double InUseMB() {
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

struct Sample {
    double resident, inUse, text, stretches;
};

Sample Take() {
    return {ResidentMB(), InUseMB(), static_cast<double>(engine::TextCache::Bytes()) / (1 << 20),
            static_cast<double>(engine::Render::Get()->StretchBytes()) / (1 << 20)};
}

// One second of play: 60 logic frames, one draw; the windows and pages by the second.
void PlaySecond(engine::Driver& d, int second) {
    static const ViewType kWindows[] = {ViewType::TaskView, ViewType::SettingView, ViewType::BuildingUpgradeView,
                                        ViewType::RoleView, ViewType::SignView};
    ViewType w = kWindows[(second / 30) % 5];
    if (second % 30 == 0) ViewManager::OpenView(w);
    if (second % 30 == 10) ViewManager::CloseView(w, second % 60 == 10);  // every other close cleans up
    if (second % 600 == 300) TryTap(d, "#NBarBtn1");
    if (second % 600 == 360) TryTap(d, "#NBarBtn2");
    for (int f = 0; f < 60; ++f) engine::Loop::RunFrame(kDt);
    engine::Render::Frame();
}

void Run(benchmark::State& state, int seconds) {
    auto d = Home(state);
    if (!d) return;
    for (auto _ : state) {
        Sample warm{};
        for (int s = 0; s < seconds; ++s) {
            PlaySecond(*d, s);
            if (s == 59) warm = Take();
        }
        Sample end = Take();
        state.counters["resident_MB_1min"] = warm.resident;
        state.counters["resident_MB_end"] = end.resident;
        state.counters["in_use_MB_1min"] = warm.inUse;
        state.counters["in_use_MB_end"] = end.inUse;
        state.counters["text_MB_1min"] = warm.text;
        state.counters["text_MB_end"] = end.text;
        state.counters["stretch_MB_end"] = end.stretches;
        state.counters["growth_MB"] = end.resident - warm.resident;
    }
    Shutdown(d);
}

void BM_MemoryOverAnHour(benchmark::State& state) {
    Run(state, 3600);
}
BENCHMARK(BM_MemoryOverAnHour)->Iterations(1)->Unit(benchmark::kSecond);

void BM_MemoryShort(benchmark::State& state) {
    Run(state, 300);
}
BENCHMARK(BM_MemoryShort)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
