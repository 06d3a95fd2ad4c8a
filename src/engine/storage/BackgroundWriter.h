#pragma once
// One background thread for writes that must not hold up the frame. Jobs are queued by slot: a job
// queued for a slot whose earlier job has not started yet replaces it (only the newest matters), so
// a burst of saves costs one write. Jobs run one at a time, slots in the order they were queued.
// The thread starts with the first job and blocks SIGINT, SIGTERM and SIGHUP, so those reach the
// main thread. Destroying the writer runs what is queued, then stops the thread.
//
//   writer.Submit("record", [text] { return WriteIt(text); });  // "" on success, else the error
//   ...
//   for (auto& r : writer.TakeResults()) { ... }  // on the main thread, once a frame or so
//   writer.Wait();                                // at quit: everything queued is written

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class BackgroundWriter {
public:
    using Job = std::function<std::string()>;
    struct Result {
        std::string slot;
        std::string error;  // "" when the job succeeded
    };

    BackgroundWriter() = default;
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void Submit(const std::string& slot, Job job);
    void Wait();  // returns once every queued job has run
    std::vector<Result> TakeResults();  // the results since the last call, oldest first

private:
    void Run();

    static constexpr size_t kMaxResults = 64;  // the oldest results are dropped beyond this
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::pair<std::string, Job>> queue_;
    std::vector<Result> results_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine
