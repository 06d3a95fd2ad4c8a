/*
 * Keeps the registrations of the event bus and delivers raises to them. Direct handlers and
 * listener handlers live in two maps of one shared state, and Trigger serves the first, then hands
 * over to TriggerDelegate. Handlers may add or remove registrations while a raise runs, so both
 * loops work on copies. An event whose list becomes empty is erased from its map.
 */
#include "core/events/ListenerManager.h"

#include <algorithm>
#include <exception>
#include <map>

#include "engine/core/Log.h"

namespace {

struct ListenerEntry {
    // Only compared, never followed. The owner must remove its handlers before it ends, or they
    // would still be called.
    const void* listener;
    ListenerManager::GDelegate d;
};

struct BusState {
    std::map<GEventType, std::vector<EventHandler>> events;      // direct handlers, in order
    std::map<GEventType, std::vector<ListenerEntry>> listeners;  // in registration order
};

BusState& State() {
    // Built on first use, so code that registers during static initialization finds it ready.
    static BusState s;
    return s;
}

ListenerEntry* FindEntry(GEventType type, const void* listener) {
    auto it = State().listeners.find(type);
    if (it == State().listeners.end()) return nullptr;
    for (auto& e : it->second) {
        if (e.listener == listener) return &e;
    }
    return nullptr;
}

void Call(const EventCallback& fn, GEventType type, const EventArgs& data) {
    // Calling an empty std::function would throw and be logged as a failure, so it is passed over.
    if (!fn) return;
    try {
        fn(data);
    } catch (const std::exception& ex) {
        engine::Log::Error("event handler of " + std::to_string(static_cast<int>(type)) +
                           " failed: " + ex.what());
    } catch (...) {
        engine::Log::Error("event handler of " + std::to_string(static_cast<int>(type)) + " failed");
    }
}

}  // namespace

void ListenerManager::Add(GEventType eventType, EventHandler action) {
    State().events[eventType].push_back(std::move(action));
}

void ListenerManager::Remove(GEventType eventType, const CallbackKey& key) {
    auto it = State().events.find(eventType);
    if (it == State().events.end()) return;
    auto& list = it->second;
    for (auto r = list.rbegin(); r != list.rend(); ++r) {
        if (r->key == key) {
            // A reverse iterator's base lies one past its element. For the last of three, r.base()
            // is index 3 and std::next(r).base() is index 2, the one to erase. The erase
            // invalidates r, hence the break.
            list.erase(std::next(r).base());
            break;
        }
    }
    // HasHandlers only looks for the event's key, so an empty list must not stay behind.
    if (list.empty()) State().events.erase(it);
}

void ListenerManager::Add(GEventType eventType, EventHandler action, const void* listener) {
    AddListener(eventType, std::move(action), listener, false);
}

void ListenerManager::AddOnce(GEventType eventType, EventHandler action, const void* listener) {
    AddListener(eventType, std::move(action), listener, true);
}

void ListenerManager::AddListener(GEventType eventType, EventHandler action, const void* listener,
                                  bool isOnce) {
    // One entry per listener and event. Registering again keeps the old place in the call order,
    // and with an equal key the old function stays too: a new lambda with other captures is not
    // taken over.
    if (ListenerEntry* e = FindEntry(eventType, listener)) {
        // Same handler: only the once flag changes; another handler replaces it in its place.
        if (!(e->d.action.key == action.key)) e->d.action = std::move(action);
        e->d.isOnce = isOnce;
        return;
    }
    State().listeners[eventType].push_back({listener, {std::move(action), isOnce}});
}

const ListenerManager::GDelegate* ListenerManager::Find(GEventType eventType, const void* listener,
                                                        const CallbackKey& key) {
    ListenerEntry* e = FindEntry(eventType, listener);
    // The pointer leads into the event's vector, so it holds only until registrations of that
    // event change.
    return e && e->d.action.key == key ? &e->d : nullptr;
}

void ListenerManager::Remove(GEventType eventType, const void* listener) {
    auto it = State().listeners.find(eventType);
    if (it == State().listeners.end()) return;
    std::erase_if(it->second, [&](const ListenerEntry& e) { return e.listener == listener; });
    if (it->second.empty()) State().listeners.erase(it);
}

void ListenerManager::RemoveAll(const void* listener) {
    auto& map = State().listeners;
    for (auto it = map.begin(); it != map.end();) {
        std::erase_if(it->second, [&](const ListenerEntry& e) { return e.listener == listener; });
        // erase returns the next iterator; stepping on from an erased one would be invalid.
        it = it->second.empty() ? map.erase(it) : std::next(it);
    }
}

void ListenerManager::Trigger(GEventType eventType, const EventArgs& data) {
    auto it = State().events.find(eventType);
    if (it != State().events.end()) {
        std::vector<EventHandler> handlers = it->second;  // changes take effect from the next raise
        for (const auto& h : handlers) Call(h.fn, eventType, data);
    }
    TriggerDelegate(eventType, data);
}

int ListenerManager::TriggerDelegate(GEventType eventType, const EventArgs& data) {
    auto it = State().listeners.find(eventType);
    if (it == State().listeners.end()) return 0;
    std::vector<const void*> order;
    // Only addresses are copied, and each entry is looked up again when its turn comes. A handler
    // replaced earlier in this raise is therefore called in its new form.
    for (const auto& e : it->second) order.push_back(e.listener);
    for (auto r = order.rbegin(); r != order.rend(); ++r) {
        ListenerEntry* e = FindEntry(eventType, *r);
        if (!e) continue;                   // removed earlier in this raise
        EventCallback fn = e->d.action.fn;  // the entry may be replaced or dropped while it runs
        Call(fn, eventType, data);
        // Looked up again because the handler may have removed itself or moved the entries. The
        // once flag is read after the call, so a once handler that registers itself again with Add
        // stays.
        e = FindEntry(eventType, *r);
        if (e && e->d.isOnce) Remove(eventType, *r);
    }
    // Counts the listeners present when the raise began, including those skipped because they were
    // removed.
    return static_cast<int>(order.size());
}

bool ListenerManager::HasHandlers(GEventType eventType) {
    return State().events.count(eventType) || State().listeners.count(eventType);
}

int ListenerManager::HandlerCount(GEventType eventType) {
    auto e = State().events.find(eventType);
    auto l = State().listeners.find(eventType);
    return static_cast<int>((e != State().events.end() ? e->second.size() : 0) +
                            (l != State().listeners.end() ? l->second.size() : 0));
}

void ListenerManager::Reset() {
    State().events.clear();
    State().listeners.clear();
}
