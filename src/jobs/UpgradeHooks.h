#pragma once
// What the promote model asks of the models above or beside it that it cannot include: the
// random-event offer of a finished course. Set by the answering feature's registration; until then
// no event is offered (tests set it to see the offer). The secretary is called directly
// (SecretaryProxy), tasks by the TaskCountAdd event, the tutorial step through StateHooks,
// windows and toasts through StateSink.

#include <functional>

struct UpgradeHooks {
    // RandomEventProxy::CheckRandomEvent(ScenesType.Promote, RandomEvent.UPGRADE, course id), set by
    // the progress registration.
    static inline std::function<void(int courseId)> offerRandomEvent;

    static void OfferRandomEvent(int id) {
        if (offerRandomEvent) offerRandomEvent(id);
    }
    static void Reset() { offerRandomEvent = nullptr; }
};
