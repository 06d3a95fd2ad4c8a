/*
 * Runs submitted work on one process-wide pool, started on first use, and keeps the returned
 * finish steps until they are collected. A job passes from the queue to a running lane to the
 * finished list, and the busy count covers it all the way. One mutex guards all of these and is
 * released while the work itself runs.
 */
#include "engine/assets/AssetWorkers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace engine {
namespace {

class Pool {
public:
    Pool() {
        unsigned hw = std::thread::hardware_concurrency();
        // Leaves one hardware thread free where it can: 8 gives 3 workers, 2 gives 1, and an
        // unknown count, reported as 0, also gives 1.
        size_t n = std::clamp<size_t>(hw > 1 ? hw - 1 : 1, 1, 3);
        for (size_t i = 0; i < n; ++i) threads_.emplace_back([this] { Run(); });
    }
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            // Queued work is dropped at shutdown, but a running piece completes before its thread
            // can be joined.
            queue_.clear();
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

    void Submit(const std::string& lane, AssetWorkers::Work work) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back({lane, std::move(work)});
            ++busy_;
        }
        wake_.notify_all();
    }

    std::vector<AssetWorkers::Finish> Collect() {
        std::lock_guard lock(mutex_);
        // The caller runs the steps after the lock is released, so a step may submit new work.
        busy_ -= finished_.size();
        return std::exchange(finished_, {});
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return running_.empty() && queue_.empty(); });
    }

    size_t Busy() {
        std::lock_guard lock(mutex_);
        return busy_;
    }

    void Cancel() {
        std::unique_lock lock(mutex_);
        // The queue goes first so that no worker takes another job during the wait. The finished
        // list and the count are cleared afterwards, because running jobs still change both as
        // they end.
        queue_.clear();
        idle_.wait(lock, [this] { return running_.empty(); });
        finished_.clear();
        busy_ = 0;
    }

    int Count() const { return static_cast<int>(threads_.size()); }

private:
    struct Job {
        std::string lane;
        AssetWorkers::Work work;
    };

    // The oldest queued job whose lane has nothing running, so one slow file holds back only itself.
    std::deque<Job>::iterator NextJob() {
        // With lane a running and a2, b1 queued, this picks b1; a2 keeps its place.
        return std::find_if(queue_.begin(), queue_.end(), [this](const Job& j) { return !running_.count(j.lane); });
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || NextJob() != queue_.end(); });
            if (stopping_) return;
            auto it = NextJob();
            Job job = std::move(*it);
            queue_.erase(it);
            // The lane is marked before unlocking, or another worker could start its next job at
            // the same time.
            running_.insert(job.lane);
            lock.unlock();
            AssetWorkers::Finish finish = job.work();
            lock.lock();
            // Freeing the lane and storing the finish step happen under one lock, so the lane's
            // next job cannot store its step first.
            running_.erase(job.lane);
            if (finish) {
                finished_.push_back(std::move(finish));
            } else {
                // An empty finish step leaves nothing to collect, so the job stops counting as
                // busy here.
                --busy_;
            }
            idle_.notify_all();
            wake_.notify_all();  // the next job of this lane may run now
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::set<std::string> running_;  // lanes with a job on a worker
    std::vector<AssetWorkers::Finish> finished_;
    size_t busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;  // last: they start once everything above exists
};

Pool& P() {
    static Pool pool;
    return pool;
}

}  // namespace

void AssetWorkers::Submit(const std::string& lane, Work work) {
    P().Submit(lane, std::move(work));
}
std::vector<AssetWorkers::Finish> AssetWorkers::Collect() {
    return P().Collect();
}
void AssetWorkers::WaitIdle() {
    P().WaitIdle();
}
size_t AssetWorkers::Busy() {
    return P().Busy();
}
void AssetWorkers::Cancel() {
    P().Cancel();
}
int AssetWorkers::Threads() {
    return P().Count();
}

}  // namespace engine
