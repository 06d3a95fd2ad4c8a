#pragma once
// A small pool of threads for asset reads and decodes, so the frame thread never waits on the disk
// or a decoder. Work runs on a worker and returns a finish step; Collect hands the finish steps back
// on the main thread in the order their work ended. Work of one lane (the asset's file) runs one
// piece at a time in submission order, so finish steps of one file come back in that order; other
// lanes go on meanwhile.
// Work must not touch main-thread state (the scene, the log, the caches): it reads and decodes and
// leaves the rest to its finish step.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class AssetWorkers {
public:
    using Finish = std::function<void()>;
    using Work = std::function<Finish()>;

    static void Submit(const std::string& lane, Work work);
    // The finish steps of work done since the last call, oldest first. Never waits.
    static std::vector<Finish> Collect();
    // Waits until every submitted piece of work has ended (its finish step is then collectable).
    static void WaitIdle();
    static size_t Busy();  // submitted pieces whose finish step has not been collected yet
    // Drops queued work, waits for running work to end and drops every finish step (tests, restarts).
    static void Cancel();
    static int Threads();
};

}  // namespace engine
