#pragma once
// A list of callbacks run in ascending `order` (ties in the order they were added), safe to change
// while it runs: a callback added during a run waits for the next run, a removed one is never called
// again and is dropped when the run ends. Frame hooks and render passes use it.

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class OrderedCallbacks {
public:
    using Fn = std::function<void(Args...)>;

    void Add(int id, int order, Fn fn) {
        Entry e{id, order, true, std::move(fn)};
        if (running_) {
            added_.push_back(std::move(e));
        } else {
            Insert(std::move(e));
        }
    }

    bool Remove(int id) {
        bool found = false;
        for (auto* list : {&entries_, &added_}) {
            for (auto& e : *list) {
                if (e.id == id && e.alive) {
                    e.alive = false;
                    found = true;
                }
            }
        }
        if (found && !running_) Compact();
        return found;
    }

    bool Has(int id) const {
        for (auto* list : {&entries_, &added_}) {
            for (auto& e : *list) {
                if (e.id == id && e.alive) return true;
            }
        }
        return false;
    }

    void Run(Args... args) {
        ++running_;
        // By index: entries_ does not change while running (additions wait in added_).
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].alive) entries_[i].fn(args...);
        }
        if (--running_ == 0) {
            Compact();
            for (auto& e : added_) {
                if (e.alive) Insert(std::move(e));
            }
            added_.clear();
        }
    }

    void Clear() {
        for (auto* list : {&entries_, &added_}) {
            for (auto& e : *list) e.alive = false;
        }
        if (!running_) {
            entries_.clear();
            added_.clear();
        }
    }

    size_t size() const { return entries_.size() + added_.size(); }

private:
    struct Entry {
        int id;
        int order;
        bool alive;
        Fn fn;
    };

    void Insert(Entry e) {
        auto at = std::upper_bound(entries_.begin(), entries_.end(), e.order,
                                   [](int order, const Entry& x) { return order < x.order; });
        entries_.insert(at, std::move(e));
    }

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    }

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    int running_ = 0;
};

}  // namespace engine
