/*
 * Runs queued jobs on one worker thread and keeps their outcomes until the owner collects them.
 * Submit, the worker and TakeResults share the queue, the results and two flags under one mutex,
 * which is released while a job runs. One condition wakes the worker; the other tells Wait that
 * all is done.
 */
#include "engine/storage/BackgroundWriter.h"

#include <signal.h>

#include <utility>

namespace engine {

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::Submit(const std::string& slot, Job job) {
    {
        std::lock_guard lock(mutex_);
        bool replaced = false;
        // Submitting a, b, a before the worker starts leaves the newer a first and b second. A
        // running job has left the queue, so it is never replaced.
        for (auto& [s, waiting] : queue_) {
            if (s == slot) {
                waiting = std::move(job);
                replaced = true;
                break;
            }
        }
        if (!replaced) queue_.emplace_back(slot, std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void BackgroundWriter::Wait() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the last job may still be running, which busy_ shows.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::vector<BackgroundWriter::Result> BackgroundWriter::TakeResults() {
    std::lock_guard lock(mutex_);
    return std::exchange(results_, {});
}

void BackgroundWriter::Run() {
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&quitSignals, s);
    // A new thread inherits the creator's signal mask, so this blocks the signals for the worker
    // alone.
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);

    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and nothing is left to write
        auto [slot, job] = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        std::string error = job();
        lock.lock();
        busy_ = false;
        if (results_.size() >= kMaxResults) results_.erase(results_.begin());
        results_.push_back({std::move(slot), std::move(error)});
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
