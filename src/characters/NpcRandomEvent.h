#pragma once
// The random event riding on a character's interaction: offered by the house (scene Home, kind
// ROLE_ANI, the interaction row as trigger) when the interaction starts, announced by the bubble,
// played as a dialogue when the bubble is tapped, completed when the dialogue closes on a chosen
// option, and taken out of the list when the interaction ends. While the dialogue is open the
// character's interaction clock waits (IsTalking).

#include <memory>
#include <optional>

#include "core/save/records/ProgressRecords.h"

class NpcBubble;

class NpcRandomEvent {
public:
    NpcRandomEvent() = default;
    NpcRandomEvent(const NpcRandomEvent& o) : _data(o._data), _talking(o._talking) {}  // a fresh life token
    NpcRandomEvent& operator=(const NpcRandomEvent&) = delete;

    const std::optional<RandomEventData>& Data() const { return _data; }
    bool IsTalking() const { return _talking; }

    // Asks for an event of interaction row `interactionId` unless one rides already; true when one rides.
    bool Offer(int interactionId);
    // A pending event of the save rides again (game start).
    void Restore(const RandomEventData& data) { _data = data; }
    // The bubble shows the head of `headRoleId` (the first called character, else the own one) and pops.
    void ShowBubble(NpcBubble* bubble, int headRoleId);
    // The bubble's tap: plays the dialogue when an event rides, the bubble shows, the character
    // `interacting` and no dialogue is open; true when it opened. The dialogue closing on an option
    // hides the bubble and completes the event; every close lets the clock run on.
    bool OpenTalk(NpcBubble* bubble, bool interacting);
    // The interaction ended (or a party took the character): the event leaves its list and the bubble hides.
    void Withdraw(NpcBubble* bubble);

private:
    std::optional<RandomEventData> _data;
    bool _talking = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);  // a close after the character went does nothing
};
