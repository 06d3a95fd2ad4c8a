#pragma once
// A list of callbacks invoked on UI events of its node (the flags of `useEvents`) or by its
// channel (OnCustomChannel).

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "ui/uiec/UIECEventReceiver.h"
#include "ui/uiec/UIECTypes.h"

namespace UIEC {

class UIECEventBase : public engine::Component {
public:
    static void DoEvent(const engine::UiEvent<>& e) { e.Invoke(); }
};

class UIECEvent : public UIECEventBase, public UIECEventReceiver {
public:
    int useEvents = UIECUseEvents::Custom;
    std::string channel = "Default";
    engine::UiEvent<> events;

    void OnCustomChannel() { DoEvent(events); }
    void React(int flag) override {
        if (useEvents & flag) DoEvent(events);
    }
};

}  // namespace UIEC
