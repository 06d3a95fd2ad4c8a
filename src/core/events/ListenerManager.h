#pragma once
// The game's event bus. An event is a GEventType value; its payload an EventArgs array of boxed
// values (layouts beside the enum in GEventType.h; an empty array when nothing is passed).
//
// Two kinds of registration:
//  - direct handlers of an event, called in registration order; a handler added twice runs twice;
//  - one handler per listener object and event (windows, components), so the object can drop all
//    its handlers in one call; optionally removed after its first call (AddOnce).
// A raise calls the direct handlers first (the set fixed when the raise starts), then the listener
// handlers, the most recently registered listener first; listeners removed during the raise are
// skipped, listeners added during it wait for the next raise.
// A handler that throws is logged and the raise goes on with the next handler.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/events/CallbackKey.h"
#include "core/events/GEventType.h"

using EventArgs = std::vector<std::any>;
using EventCallback = std::function<void(const EventArgs&)>;

// A handler with its identity (see CallbackKey.h): handlers with equal keys are equal, so a caller
// removes a handler by building the same key again.
struct EventHandler {
    CallbackKey key;
    EventCallback fn;
};

// Reads payload element `i` as T; throws std::bad_any_cast on a wrong type, std::out_of_range when
// the payload is shorter.
template <class T>
T EventArg(const EventArgs& args, size_t i) {
    return std::any_cast<T>(args.at(i));
}

class ListenerManager {
public:
    struct GDelegate {
        EventHandler action;
        bool isOnce = false;
    };

    // Direct handlers.
    static void Add(GEventType eventType, EventHandler action);
    // Removes the most recently added direct handler whose key equals `key`.
    static void Remove(GEventType eventType, const CallbackKey& key);

    // Listener handlers; `listener` is the owning object's address.
    static void Add(GEventType eventType, EventHandler action, const void* listener);
    static void AddOnce(GEventType eventType, EventHandler action, const void* listener);
    static void AddListener(GEventType eventType, EventHandler action, const void* listener, bool isOnce);
    // The listener's entry for the event when its handler's key equals `key`, else null.
    static const GDelegate* Find(GEventType eventType, const void* listener, const CallbackKey& key);
    static void Remove(GEventType eventType, const void* listener);
    static void RemoveAll(const void* listener);

    static void Trigger(GEventType eventType, const EventArgs& data = {});
    // The listener part of a raise; returns the number of listeners visited.
    static int TriggerDelegate(GEventType eventType, const EventArgs& data);

    static bool HasHandlers(GEventType eventType);
    static int HandlerCount(GEventType eventType);  // handlers and listeners, for tests and tools
    static void Reset();  // drops every registration (tests, restarts)
};
