#pragma once
// A list of listeners, as widgets expose them (a button's click, a toggle's value change).
// Listeners added or removed while it is invoked take effect from the next invocation. Copying a
// widget (instantiating a template) does not copy the listeners code added to the original.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }
    int AddListener(Listener fn) {
        listeners_.emplace_back(++nextId_, std::move(fn));
        return nextId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t count() const { return listeners_.size(); }
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& l : copy) l.second(args...);
    }

private:
    int nextId_ = 0;
    std::vector<std::pair<int, Listener>> listeners_;
};

}  // namespace engine
